#pragma once
// Arithmetic errors of the runtime: integer division by zero and overflow,
// and the floating-point errors that the processor reports (invalid
// operation, division by zero, overflow, underflow). Also the narrowing of an
// extended real to single or double precision that raises those errors
// instead of yielding an infinity or a silent zero.
#include "platform/Exceptions.h"

MK_EXCEPTION(EIntError, Exception);
MK_EXCEPTION(EDivByZero, EIntError);
MK_EXCEPTION(EIntOverflow, EIntError);

MK_EXCEPTION(EMathError, Exception);
MK_EXCEPTION(EInvalidOp, EMathError);
MK_EXCEPTION(EZeroDivide, EMathError);
MK_EXCEPTION(EOverflow, EMathError);
MK_EXCEPTION(EUnderflow, EMathError);

// The exceptions with the runtime's own messages.
[[noreturn]] void LeverDivisionEntiereParZero();
[[noreturn]] void LeverDebordementEntier();
[[noreturn]] void LeverOperationFlottanteIncorrecte();
[[noreturn]] void LeverDivisionFlottanteParZero();

// AValeur stored in the narrower format with the processor's floating-point
// exceptions watched: a finite value too large raises EOverflow, a non-zero
// value too small to be held (it would become a denormal or zero with a loss)
// raises EUnderflow, an invalid operation raises EInvalidOp. A mere loss of
// precision (0.1 has no exact binary form) is not an error. Infinities and
// NaNs pass through unchanged. The caller's floating-point environment is
// restored in every case.
float ConvertirEnSingleVerifie(long double AValeur);
double ConvertirEnDoubleVerifie(long double AValeur);
