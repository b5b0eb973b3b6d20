#pragma once
// A range of days of the lists' extraction criteria, both ends included.
#include "platform/DateHeure.h"

struct TypeDatePeriode {
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};
