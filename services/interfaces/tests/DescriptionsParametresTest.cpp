// The descriptions of the settings services: each one's GUID, method count
// and operation list, the signatures and row-number translations of their
// telling methods against expectations written here by hand, and calls
// through the generated stubs that reach an implementation through the
// dispatchers, as a remote call does (signed bytes, a dynamic array, a
// stream).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ParametresAbsence.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "services/interfaces/ServiceTrv_ParametresContact.h"
#include "services/interfaces/ServiceTrv_ParametresDEP.h"
#include "services/interfaces/ServiceTrv_ParametresExportNotanet.h"
#include "services/interfaces/ServiceTrv_ParametresGEP.h"
#include "services/interfaces/ServiceTrv_ParametresIdentite.h"
#include "services/interfaces/ServiceTrv_ParametresImpression.h"
#include "services/interfaces/ServiceTrv_ParametresNotation.h"
#include "services/interfaces/ServiceTrv_ParametresPrevisionnels.h"
#include "services/interfaces/ServiceTrv_ParametresPropriete.h"
#include "services/interfaces/ServiceTrv_ParametresRessources.h"
#include "services/interfaces/ServiceTrv_ParametresStatistiques.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsParametresTest {

TEST(DescriptionsParametres, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceParametresAbsence", DescriptionServiceParametresAbsence, "{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}",
       12},
      {"IServiceParametresAnnee", DescriptionServiceParametresAnnee, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}", 11},
      {"IServiceParametresContact", DescriptionServiceParametresContact, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}", 1},
      {"IServiceParametresDEP", DescriptionServiceParametresDEP, "{90D47F63-3312-4A38-8EC8-F6B64CDA9913}", 3},
      {"IServiceParametresExportNotanet", DescriptionServiceParametresExportNotanet,
       "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}", 2},
      {"IServiceParametresGEP", DescriptionServiceParametresGEP, "{38D736AF-920F-481D-974F-31558AC36F75}", 4},
      {"IServiceParametresIdentite", DescriptionServiceParametresIdentite, "{429CF447-69F2-4723-B47A-11E232D59507}",
       3},
      {"IServiceParametresImpression", DescriptionServiceParametresImpression,
       "{727B437A-A58C-48AF-BBF2-71E47DC552C1}", 5},
      {"IServiceParametresNotation", DescriptionServiceParametresNotation, "{9BB47BCC-C42B-4BE0-A691-3802D9705B43}",
       11},
      {"IServiceParametresPrevisionnel", DescriptionServiceParametresPrevisionnel,
       "{0A05031C-6129-436D-A8FF-C2120B5E3B20}", 8},
      {"IServiceParametresPropriete", DescriptionServiceParametresPropriete, "{2C254B93-EB67-457B-B010-343F4A0621FB}",
       5},
      {"IServiceParametresRessources", DescriptionServiceParametresRessources,
       "{3BD7E1D2-9FDD-44DA-88BC-DEF604257A82}", 3},
      {"IServiceParametresStatistiques", DescriptionServiceParametresStatistiques,
       "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}", 2},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceParametresAbsence, IServiceParametresAbsence::cOperations);
  verifier(DescriptionServiceParametresAnnee, IServiceParametresAnnee::cOperations);
  verifier(DescriptionServiceParametresBrevet, IServiceParametresBrevet::cOperations);
  verifier(DescriptionServiceParametresCalculateur, IServiceParametresCalculateur::cOperations);
  verifier(DescriptionServiceParametresContact, IServiceParametresContact::cOperations);
  verifier(DescriptionServiceParametresDEP, IServiceParametresDEP::cOperations);
  verifier(DescriptionServiceParametresExportNotanet, IServiceParametresExportNotanet::cOperations);
  verifier(DescriptionServiceParametresGEP, IServiceParametresGEP::cOperations);
  verifier(DescriptionServiceParametresIdentite, IServiceParametresIdentite::cOperations);
  verifier(DescriptionServiceParametresImpression, IServiceParametresImpression::cOperations);
  verifier(DescriptionServiceParametresNotation, IServiceParametresNotation::cOperations);
  verifier(DescriptionServiceParametresPrevisionnel, IServiceParametresPrevisionnel::cOperations);
  verifier(DescriptionServiceParametresPropriete, IServiceParametresPropriete::cOperations);
  verifier(DescriptionServiceParametresRessources, IServiceParametresRessources::cOperations);
  verifier(DescriptionServiceParametresStatistiques, IServiceParametresStatistiques::cOperations);
}

// Only the absence settings translate parameters: the template numbers.
TEST(DescriptionsParametres, SignaturesEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& a = DescriptionServiceParametresAbsence;
  const TDescriptionService& c = DescriptionServiceParametresCalculateur;
  VerifierMethodesEssai({
      {a, 0, "ModifierDemiJourneeBruteBulletin(ADemiJourneeBruteBulletin: Boolean)", {}},
      {a, 2, "ModifierLettreTypeAbsenceDeMotifInconnu(ANumeroLettreType: Cardinal)",
       {"ANumeroLettreType: numero TXiLettreType"}},
      {a, 3, "ModifierLettreTypeRetardDeMotifInconnu(ANumeroLettreType: Cardinal)",
       {"ANumeroLettreType: numero TXiLettreType"}},
      {a, 4, "ModifierSMSTypeAbsenceDeMotifInconnu(ANumeroSMSType: Cardinal)", {"ANumeroSMSType: numero TXiSMSType"}},
      {a, 5, "ModifierSMSTypeRetardDeMotifInconnu(ANumeroSMSType: Cardinal)", {"ANumeroSMSType: numero TXiSMSType"}},
      {a, 7, "ModifierSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee: Boolean)", {}},
      {a, 11, "ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AValeur: Boolean)", {}},
      {c, 1, "ModifierOptionMultiCalcul(ACritere: Integer; ADebut: Integer; AFin: Integer; APas: Integer)", {}},
      {c, 15,
       "ModifierAssouplissement_SetSeuils(AGenre: TypeGenreAssouplissement; AVal1: ShortInt; AVal2: ShortInt)", {}},
      {c, 16, "ModifierViolationsActives(AActives: Boolean)", {}},
      {c, 17, "ModifierPrioritesOptimisation(AGenre: TypeTypeOptim; AListe: TypeListePrioOptim)", {}},
      {DescriptionServiceParametresAnnee, 0,
       "ModifierPremiereEtDerniereDate(AValeurPremiere: TDateTime; AValeurDerniere: TDateTime; AForcer: Boolean)", {}},
      {DescriptionServiceParametresAnnee, 2,
       "ModifierDomainesFrequences(AFreqPlace: TypeFrequencePlace; const AValeur: TypeDomaine; "
       "AvecActualisationDomainesCours: Boolean)",
       {}},
      {DescriptionServiceParametresAnnee, 5,
       "ModifierDateFinPeriodeNotationOfficielle(APeriodeNotationOfficielle: TypePeriodeNotationOfficielle; "
       "ADate: TDateTime)",
       {}},
      {DescriptionServiceParametresAnnee, 9,
       "AffecterPremiereDate(APremiereDate: TDateTime; AffecterDerniereDate: Boolean; AForcerAnneeScolaire: Boolean; "
       "APourConstructionBaseExemple: Boolean; AForcer: Boolean): IResultat",
       {}},
      {DescriptionServiceParametresAnnee, 10, "AffecterDerniereDate(ADerniereDate: TDateTime): IResultat", {}},
      {DescriptionServiceParametresContact, 0,
       "ModifierIndicatifTelephonique(AIndicatifTelephonique: string; AMiseAjourDonnees: Boolean)", {}},
      {DescriptionServiceParametresDEP, 2,
       "ModifierJourFermeture(ADemiJournee: TypeDemiJournee; AJour: TDateTime; AOnAjoute: Boolean)", {}},
      {DescriptionServiceParametresIdentite, 2, "ModifierBitmapCachet(AValue: TFluxSerialisable)", {}},
      {DescriptionServiceParametresNotation, 9,
       "ModifierTailleMaxAppreciation(AGenreAppreciation: TypeGenreAppreciation; ATailleMax: Cardinal)", {}},
      {DescriptionServiceParametresNotation, 10, "ModifierAfficherMoyenneGenerale(AAfficher: Boolean)", {}},
      {DescriptionServiceParametresRessources, 1,
       "ModifierNommageGroupes(APatternNommageGroupe: TDynTypePatternNommageGroupe; ASuffixeNom: string)", {}},
  });
}

// Records what the dispatcher hands it.
class TCalculateurEssai final : public TObjetInterfacable, public IServiceParametresCalculateur {
 public:
  TCalculateurEssai() : TObjetInterfacable(false) {}
  void ModifierAssouplissement_SetSeuils(TypeGenreAssouplissement AGenre, ShortInt AVal1, ShortInt AVal2) override {
    Recu = std::to_string(AGenre) + " " + std::to_string(AVal1) + " " + std::to_string(AVal2);
  }
  void ModifierPrioritesOptimisation(TypeTypeOptim AGenre, TypeListePrioOptim AListe) override {
    Recu = std::to_string(AGenre) + " " + std::to_string(AListe[0]) + std::to_string(AListe[1]) +
           std::to_string(AListe[2]);
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCalculateurEssai, IServiceParametresCalculateur>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsParametres, CalculateurParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TCalculateurEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceParametresCalculateur, implementation.CommeInterface());
  {
    IPtr<IServiceParametresCalculateur> service = appel.Service<IServiceParametresCalculateur>();
    service->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, -3, 7);
    EXPECT_EQ(implementation.Recu, "5 -3 7");
    service->ModifierPrioritesOptimisation(ttoClasses, TypeListePrioOptim{tcoIsoles, tcoAucun, tcoDJLibres});
    EXPECT_EQ(implementation.Recu, "1 230");
    EXPECT_ANY_THROW(service->ModifierViolationsActives(true));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{15, 17, 16}));
}

class TRessourcesEssai final : public TObjetInterfacable, public IServiceParametresRessources {
 public:
  TRessourcesEssai() : TObjetInterfacable(false) {}
  void ModifierNommageGroupes(TDynTypePatternNommageGroupe APatternNommageGroupe, const Chaine& ASuffixeNom) override {
    Recu.clear();
    for (int32_t i = 0; i < APatternNommageGroupe.Length(); ++i) Recu += std::to_string(APatternNommageGroupe[i]);
    Recu += " " + VersUtf8(ASuffixeNom);
  }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TRessourcesEssai, IServiceParametresRessources>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsParametres, RessourcesParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TRessourcesEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceParametresRessources, implementation.CommeInterface());
  {
    IPtr<IServiceParametresRessources> service = appel.Service<IServiceParametresRessources>();
    const TDynTypePatternNommageGroupe pattern{eongClasse, eongCodeMatiere, eongSuff, eongNum123};
    service->ModifierNommageGroupes(pattern, u"Gr.");
    EXPECT_EQ(implementation.Recu, "2346 Gr.");
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{1}));
}

}  // namespace DescriptionsParametresTest
