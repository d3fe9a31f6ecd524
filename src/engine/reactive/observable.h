#pragma once

#include "engine/reactive/subject.h"

#include <queue>
#include <utility>

namespace Halvik::Engine {

/// The receiving end of one subscription to an Observable. It hears nothing once that has ended.
template <class T>
class Observer {
public:
    using Handler = std::function<void(const T&)>;

    Observer(std::shared_ptr<Connection> connection, Handler onNext, Callback onCompleted)
        : _connection(std::move(connection)), _onNext(std::move(onNext)), _onCompleted(std::move(onCompleted)) {}

    bool IsLive() const { return _connection->IsLive(); }

    void OnNext(const T& value) const {
        if (IsLive())
            _onNext(value);
    }
    void OnCompleted() const {
        if (IsLive())
            _onCompleted();
    }

    /// An observer for a stage further up the same subscription.
    template <class U>
    Observer<U> Upstream(typename Observer<U>::Handler onNext, Callback onCompleted) const {
        return {_connection, std::move(onNext), std::move(onCompleted)};
    }

    /// Calls `step` on every event of the subject until it returns false or throws, or the subscription ends.
    template <class... Args, class Step>
    void Follow(const Subject<Args...>& subject, Step step) const {
        if (!IsLive())
            return;
        const auto following = std::make_shared<Subscription>();
        auto listener = [connection = _connection, following, step = std::move(step)](Args... args) mutable {
            try {
                if (!connection->IsLive() || !step(args...))
                    following->Cancel();
            } catch (...) {
                following->Cancel();
                throw;
            }
        };
        *following = subject.Subscribe(*_connection->Life->Holder, std::move(listener));
    }

private:
    std::shared_ptr<Connection> _connection;
    Handler _onNext;
    Callback _onCompleted;
};

/// A cold stream: a recipe that runs anew for each subscriber, sends it values and may then complete.
template <class T>
class Observable {
public:
    using Producer = std::function<void(Observer<T>)>;

    explicit Observable(Producer produce) : _produce(std::move(produce)) {}

    /// The subject's events from the subscription on, without end. Subscribe only while the subject exists.
    static Observable From(const Subject<T>& subject) {
        return Observable([&subject](Observer<T> observer) {
            observer.Follow(subject, [observer](const T& value) {
                observer.OnNext(value);
                return true;
            });
        });
    }

    Subscription Subscribe(const Owner& owner, typename Observer<T>::Handler onNext, Callback onCompleted = {}) const {
        const auto connection = std::make_shared<Connection>(Connection{owner.Life()});
        const auto complete = [connection, onCompleted = std::move(onCompleted)] {
            connection->Cancelled = true;
            if (onCompleted)
                onCompleted();
        };
        _produce({connection, std::move(onNext), complete});
        return Subscription(connection);
    }

    Observable Where(std::function<bool(const T&)> keeps) const {
        return Observable([source = *this, keeps](Observer<T> observer) {
            const auto filter = [observer, keeps](const T& value) {
                if (keeps(value))
                    observer.OnNext(value);
            };
            source._produce(observer.template Upstream<T>(filter, [observer] { observer.OnCompleted(); }));
        });
    }

    /// This stream and, once it has completed, the other.
    Observable Then(Observable next) const {
        return Observable([first = *this, next](Observer<T> observer) {
            const auto pass = [observer](const T& value) { observer.OnNext(value); };
            first._produce(observer.template Upstream<T>(pass, [next, observer] { next._produce(observer); }));
        });
    }

    /// Starts over whenever it completes, so it must not complete inside Subscribe.
    Observable Repeat() const {
        return Then(Observable([source = *this](Observer<T> observer) { source.Repeat()._produce(observer); }));
    }

    /// Pairs the n-th values of both streams, and completes when no further pair can come.
    template <class U>
    Observable<std::pair<T, U>> Zip(Observable<U> other) const {
        return Observable<std::pair<T, U>>([source = *this, other](Observer<std::pair<T, U>> observer) {
            const auto zipper = std::make_shared<Zipper<U>>(observer);
            source._produce(zipper->Inlet(zipper->Left));
            other._produce(zipper->Inlet(zipper->Right));
        });
    }

private:
    template <class>
    friend class Observable;

    template <class U>
    struct Zipper : std::enable_shared_from_this<Zipper<U>> {
        template <class V>
        struct Side {
            std::queue<V> Waiting;
            bool Completed = false;

            bool IsSpent() const { return Completed && Waiting.empty(); }
        };

        explicit Zipper(Observer<std::pair<T, U>> pairs) : Pairs(std::move(pairs)) {}

        template <class V>
        Observer<V> Inlet(Side<V>& side) {
            const auto self = this->shared_from_this();
            const auto take = [self, &side](const V& value) {
                if (!self->Done)
                    side.Waiting.push(value);
                self->Drain();
            };
            return Pairs.template Upstream<V>(take, [self, &side] {
                side.Completed = true;
                self->Drain();
            });
        }

        void Drain() {
            if (!Left.Waiting.empty() && !Right.Waiting.empty()) {
                const std::pair<T, U> pair(std::move(Left.Waiting.front()), std::move(Right.Waiting.front()));
                Left.Waiting.pop();
                Right.Waiting.pop();
                Pairs.OnNext(pair);
            }
            if ((Left.IsSpent() || Right.IsSpent()) && !std::exchange(Done, true))
                Pairs.OnCompleted();
        }

        Observer<std::pair<T, U>> Pairs;
        Side<T> Left;
        Side<U> Right;
        bool Done = false;
    };

    Producer _produce;
};

} // namespace Halvik::Engine
