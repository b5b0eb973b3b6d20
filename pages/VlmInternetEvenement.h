#pragma once
// TInternetEvenement: the display texts of the web agenda's events. Never
// instantiated; main thread only.
#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

struct TypeInternetEvenement;

class TInternetEvenement : public TClasseNonInstanciable {
  MK_CLASSE(TInternetEvenement);

 public:
  // The event's period, dates as "dd mmmm" (French month) and times as
  // "10h30": over several days "Du <date> au <date>", with the times
  // ("Du <date> à <time> au <date> à <time>") unless it is a whole-day
  // event; on one day "De <time> à <time>", "A <time>" when both times are
  // equal, and nothing for a whole-day event.
  static Chaine StrPeriode(const TypeInternetEvenement& AEvenement);
};
