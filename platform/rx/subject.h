#pragma once
// The source end of a stream: OnNext calls every live subscriber in subscription order,
// over the list as it stood when the call began (subscribers added meanwhile wait for the
// next value); OnCompleted tells them the stream ended and lets them all go.
#include <deque>
#include <functional>
#include <memory>

#include "platform/rx/subscription.h"

namespace vz::rx {

template <class T>
class Subject {
 public:
  using Next = std::function<void(T&)>;
  using Done = std::function<void()>;

  Subscription Subscribe(Next next, Done done = {}) {
    if (completed_) {
      if (done) done();
      return Subscription::Disposed();
    }
    auto link = std::make_shared<detail::Link>();
    entries_.push_back(Entry{link, std::move(next), std::move(done)});
    return Subscription(std::move(link));
  }

  void OnNext(T& value) {
    if (completed_) return;
    ++emitting_;
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];  // a deque keeps it in place while handlers subscribe
      if (e.link->Alive()) {
        e.next(value);
      } else {
        stale_ = true;
      }
    }
    --emitting_;
    Compact();
  }

  void OnCompleted() {
    if (completed_) return;
    completed_ = true;
    ++emitting_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      Entry& e = entries_[i];
      if (!e.link->Alive()) continue;
      e.link->disposed = true;
      if (e.done) e.done();
    }
    --emitting_;
    stale_ = true;
    Compact();
  }

  bool completed() const { return completed_; }
  std::size_t observerCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.link->Alive() ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    std::shared_ptr<detail::Link> link;
    Next next;
    Done done;
  };
  void Compact() {
    if (emitting_ > 0 || !stale_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.link->Alive(); });
    stale_ = false;
  }

  std::deque<Entry> entries_;
  int emitting_ = 0;
  bool stale_ = false;
  bool completed_ = false;
};

}  // namespace vz::rx
