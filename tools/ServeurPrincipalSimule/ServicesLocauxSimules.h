#pragma once
// The program's own local services of the school base, offered by the
// simulated main server in its list for client bases: every one that exists
// (ServicesLocauxExistants, the grade-book import among them), each under
// the GUIDs and masks it registers itself with, over the base its table
// services work on. A service keeps the
// base it was made over: when the table services move to the served base
// (--services-base), the services are made anew over it.
//
// As a main server does, a call from a client runs the real service, and
// the changes it made to the base go to every client as article commands
// ("MA") before the call's reply: while a call of these services runs,
// every creation, modification and deletion of a stored table of the base
// becomes a command of the call's transaction (a rolled-back level drops
// its own), and so does every operation of a parameter block of the base,
// as a parameter command ("MP"), which the served base, not a client/server
// one, would not record by itself. Its output line, as the table services': SERVICE
// <interface>.<méthode> <idents> (the idents of the rows its numbered
// parameters name); the refusal of the table services ("refuser 1") refuses
// them too.
//
// Only the server's program compiles this file: the tests that build parts
// of the simulated server keep clear of the services library. Main thread
// only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Interface.h"

class TNetBase;
class TServicesServeurSimule;

class TServicesLocauxSimules {
 public:
  explicit TServicesLocauxSimules(TServicesServeurSimule& AServices);
  ~TServicesLocauxSimules();
  TServicesLocauxSimules(const TServicesLocauxSimules&) = delete;
  TServicesLocauxSimules& operator=(const TServicesLocauxSimules&) = delete;

  // Offers the services over the base the table services work on now; those
  // offered before (over another base) go first.
  void Offrir();
  // "doubles": every declared interface whose calls translate rows is
  // answered by a recording double from now on (for the tests of those
  // translations over the link).
  // "devoir <classe> <notes> <nature...>": a new assessment of the nature on
  // the class's first service that has assessments, on its first
  // assessment's date and main period, linked to the service, with the
  // marks (decimal, comma-separated) of that assessment's first pupils, its
  // mean left empty; its rows go to the clients; writes "DEVOIR <ident>".
  // "metamatieres": each subject without a meta-subject (the empty subject
  // aside) gets one of its own, "Groupe <code>", sent to the clients;
  // writes "METAMATIERES <count>".
  // "sessionconseil": a council session over one school week (eight weeks
  // after the year's first date), the staff member of the lowest ident made
  // president of the councils unless one is; both go to the clients; writes
  // "SESSIONCONSEIL <ident> president=<staff ident>". Each answers "OK".
  // False for another command.
  bool ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse);

  struct TEtat;

 private:
  TServicesServeurSimule& FServices;
  std::shared_ptr<TEtat> FEtat;
  // The GUIDs registered by the last offer.
  std::vector<TGUID> FOfferts;
};
