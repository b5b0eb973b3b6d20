#pragma once
// Stand-ins of the school-life services for the domain layer's tests,
// registered in a base's list of service proxies for the object's life:
// every call is noted as a short text in one journal (in the order made);
// the modes of TJournalServicesEssai make them raise or answer an error
// result. Where a caller needs the effect (a creation that is then made
// current, a date changed), it is applied to the base's tables.
//
//   TServicesVieScolaireEssai services(base.Base);
//   ServiceTrv_PassageInfirmerie::Supprimer(4);
//   EXPECT_EQ(services.Appels(), (std::vector<std::string>{"PassageInfirmerie.Supprimer 4"}));
#include <string>
#include <vector>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/tests/ServicesDomaineEssai.h"

class TBaseXiTrv;

class TServicesVieScolaireEssai {
 public:
  explicit TServicesVieScolaireEssai(TBaseXiTrv* ABase);
  ~TServicesVieScolaireEssai();
  TServicesVieScolaireEssai(const TServicesVieScolaireEssai&) = delete;
  TServicesVieScolaireEssai& operator=(const TServicesVieScolaireEssai&) = delete;

  std::vector<std::string> Appels() const { return Journal.Appels; }

  TListeProxiesServicesInvocables Liste;
  TJournalServicesEssai Journal;

 private:
  TBaseXiTrv* FBase;
};
