#pragma once
// The calendar files of the spaces: a teacher or a pupil subscribes his
// calendar program to "/ical/<any>.ics?icalsecurise=<identity>[&fh=1]
// [&d=<weeks>]" and receives his timetable as an iCalendar file. No session
// is needed: the enciphered identity (ChiffrerIdentiteICal, under the
// server's own key) is the credential. The file is written by the calendar
// export registered in the extension registry (I_ExportIcalEmploi.h).
// Main thread only.
#include "http/AiguilleurHttp.h"
#include "http/TraitementRequeteHttp.h"

// Paths whose extension is ".ics" (any case) and whose first "ical/" (this
// case only) follows the leading "/".
class TFiltreRequeteFichierCalendrier : public TFiltreTraitementRequeteHttp {
  MK_CLASSE(TFiltreRequeteFichierCalendrier);

 public:
  TFiltreRequeteFichierCalendrier() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(const Chaine& AUrl) override;
};

class TTraitementRequeteFichierCalendrier : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteFichierCalendrier);

 public:
  // 404 without body for an identity that does not decipher, that names
  // nobody of the current base, a teacher whose profile does not grant the
  // calendar export, a pupil while the export is not published, or any
  // other kind; otherwise "application/octet-stream": the file of the weeks
  // "d" asks (every week when none of 1 to 52), cancelled courses marked,
  // with the zone's rules when "fh" is "1". A failing export, or none
  // registered, answers an empty body. While the server's key is not
  // stored (CleIdentiteICal::Enregistree), 503 with a page saying why.
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
};
