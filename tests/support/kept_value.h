#pragma once

// Keeps the value of a global that a test sets and puts it back when it goes, however the test
// ends: a failed assertion leaves the global as it found it. Make one a member of a test fixture.
template <typename T>
class KeptValue {
 public:
  explicit KeptValue(T& global) : global_(global), kept_(global) {}
  ~KeptValue() { global_ = kept_; }
  KeptValue(const KeptValue&) = delete;
  KeptValue& operator=(const KeptValue&) = delete;

 private:
  T& global_;
  const T kept_;
};
