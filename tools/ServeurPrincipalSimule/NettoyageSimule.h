#pragma once
// The services of the new-year cleaning over the base the simulated main
// server serves (--services-base): besides the program's own services that
// its list for client bases offers (ServicesLocauxSimules.h), the changes
// the cleaning asks of the pupils (the move to a new year) and of the year
// (the first date, the last one moved as far); and the main
// server's own placement of the courses, which the program's course rules
// call there when they split a course (a course's potential weeks changed,
// a course lifted from weeks).
//
// Each runs on the served base inside the call's transaction; its changes
// go to every client as article commands ("MA") and, for the year, a
// parameter command ("MP"), before the call's reply. Output line, as the
// other table services: SERVICE <interface>.<méthode> <idents>.
//
// Its command, to set the served base up for a cleaning:
//   libelleperiode <ident> <libellé>  the grading period's label changes in
//                                    the served base and goes to the
//                                    clients (NOTIFICATION MA:...)
// Main thread only.
#include <string>
#include <vector>

#include "foundation/Interface.h"

class TServicesServeurSimule;

namespace NettoyageSimule {

// Registers the services above in the server's list for client bases, over
// the base its table services work on (TServicesServeurSimule::ServirBase
// called first).
void OffrirServices(TServicesServeurSimule& AServices);

// Whether the stand-in above of the interface AService answers AMethode
// even where the program has its own service of that interface: the server
// then serves one object under the GUID, the program's own service for the
// other methods, the stand-in for the methods whose callees the server does
// not have yet.
bool SuppleeServiceLocal(const TGUID& AService, const char16_t* AMethode);

// The command above: true when ACommande is it, with the answer ("OK" or
// "ERREUR <text>").
bool ExecuterCommande(TServicesServeurSimule& AServices, const std::vector<std::string>& AArguments,
                      std::string& AReponse);

}  // namespace NettoyageSimule
