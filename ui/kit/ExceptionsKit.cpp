#include "ui/kit/ExceptionsKit.h"

MK_DEFINIR_CLASSE(EArgumentOutOfRangeException, Exception, nullptr)
