#pragma once
// The current-base number: the open base on which the table, query and
// domain code work (0, the published base, at start). Code that works on
// another base saves the number on a stack, changes it, and restores it
// afterwards even when the work fails:
//   Stockage::TGardeBaseCourante garde(ANumeroBase);  // push + change
//   ... work ...                                      // pop at scope exit
// The number and its stack are each thread's own: pages are built on
// request threads beside the main thread, each on the base it was asked
// for. A thread starts on base 0 with an empty stack; a task handed to
// another thread takes the number of the thread that handed it (a
// TGardeBaseCourante at the task's start).
#include <cstdint>

namespace Stockage {

// One thread-local read: no lock, no initialisation check.
extern thread_local constinit int32_t BaseCourante;

// Sets BaseCourante and answers it.
int32_t ChangerBaseCourante(int32_t ANumero);
// Pushes BaseCourante on the thread's stack; pushes nest without limit.
void EmpilerBaseCourante();
// Pops the last pushed number back as the current one; nothing when the stack
// is empty.
void DepilerBaseCourante();

// Pushes the current number and makes ANumero current; the destructor pops,
// also when the scope is left by an exception.
class TGardeBaseCourante {
 public:
  explicit TGardeBaseCourante(int32_t ANumero);
  ~TGardeBaseCourante();
  TGardeBaseCourante(const TGardeBaseCourante&) = delete;
  TGardeBaseCourante& operator=(const TGardeBaseCourante&) = delete;
};

}  // namespace Stockage
