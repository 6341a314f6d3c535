// The program's busy flag: set from the start of a run to its end. The window owns it and hands
// it to the run, which sets it, and to the list, which refuses removals while it is set.
#pragma once

namespace marrowlake {

class BusyFlag {
  public:
    bool IsSet() const { return set_; }

    // Sets the flag for its lifetime, so the flag is cleared however a run ends.
    class Hold {
      public:
        explicit Hold(BusyFlag& flag) : flag_(flag) { flag_.set_ = true; }
        ~Hold() { flag_.set_ = false; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        BusyFlag& flag_;
    };

  private:
    bool set_ = false;
};

}  // namespace marrowlake
