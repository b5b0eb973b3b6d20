// The descriptions of the configuration, automatic-task and timetable-reading
// settings services: GUIDs, method counts and operation lists, the methods
// whose parameters carry modes or records, against expectations written here
// by hand; a week set and a slot's values reach an implementation whole
// through the generated stub and dispatcher, as a remote call does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_ParametresImportQel.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "services/interfaces/tests/AppelServiceEssai.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsConfigurationTest {

TEST(DescriptionsConfiguration, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceParametresConfiguration", DescriptionServiceParametresConfiguration,
       "{6863822B-4D95-4C01-A239-280E8EFEE3B2}", 30},
      {"IServiceParametresTachesAuto", DescriptionServiceParametresTachesAuto, "{CF57C7A5-8740-4E9E-AA43-DA9570208265}",
       8},
      {"IServiceParametresImportQel", DescriptionServiceParametresImportQel, "{C0953CBE-118A-446D-A6FF-6DCFC737D853}",
       10},
  });
  // Whole declarations: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceParametresConfiguration, IServiceParametresConfiguration::cOperations);
  verifier(DescriptionServiceParametresTachesAuto, IServiceParametresTachesAuto::cOperations);
  verifier(DescriptionServiceParametresImportQel, IServiceParametresImportQel::cOperations);
}

TEST(DescriptionsConfiguration, ParametresEtModes) {
  DeclarerServicesInterfaces();
  const TDescriptionService& c = DescriptionServiceParametresConfiguration;
  const TDescriptionService& q = DescriptionServiceParametresImportQel;
  const TDescriptionService& t = DescriptionServiceParametresTachesAuto;
  // No parameter of these services carries a row number.
  VerifierMethodesEssai({
      {c, 0, "ModifierGestionParEleves(AGestionParEleves: Boolean)", {}},
      {c,
       1,
       "ModifierGenreAffichageEtRangRessourceEleve(AGenreAffichageRessourceEleve: TypeGenreAffichageRessourceEleve; "
       "ARangRessourceEleve: Integer)",
       {}},
      {c, 6, "ModifierCommentaireBase(const ACommentaireBase: string)", {}},
      {c, 8, "ModifierClotureAutomatiqueSemaines(AClotureAutomatique: Boolean)", {}},
      {c, 9, "ModifierDomaineVerrouillageSemaines(ADomaineVerrouillage: TypeDomaineHebdomadaire)", {}},
      {c, 10, "MAJSemainesClotureesSiClotureAutomatique()", {}},
      {c, 15, "ModifierDateFinSuspensionImport(ADateFin: TDateTime)", {}},
      {c,
       16,
       "ModifierCreneauxSuspensionImport(ANumeroCreneau: Integer; AActive: Boolean; AHeureDebut: TDateTime; "
       "AHeureFin: TDateTime)",
       {}},
      {c, 17, "IncrementerNumeroCourrier()", {}},
      {c, 21, "ModifierActivationParGenreRepas(AActivation: Boolean; AGenreRepasEleve: TypeGenreRepasEleve)", {}},
      {c,
       22,
       "ModifierParametresServiceParDefaut(AAvecSousServices: Boolean; AAvecMoyennesSousServices: Boolean; "
       "AAvecMoyenneMatiere: Boolean; AAppreciationParSousService: Boolean; AProfResponsable: Boolean; "
       "AAfficherProfServiceSansSousServices: Boolean; AAfficherProfServiceMonoEnseignant: Boolean; "
       "AToutProfSurLigneResponsable: Boolean; AProfSousMatiere: Boolean; AMatiereSousService: Boolean; "
       "AMatiereProfSurMemeLigne: Boolean)",
       {}},
      {c, 24, "ModifierDelaiDeconnexionAutomatique(ADelaiDeconnexionAutomatique: Cardinal)", {}},
      {c, 28, "ModifierGestionECTS(AGestionECTS: Boolean)", {}},
      {c, 29, "ModifierMiseAJourBrevet(AMiseAJourBrevet: Boolean)", {}},
      {q, 0, "ModifierFrequenceDActivation(AFrequenceDActivation: TypeFrequenceDActivation)", {}},
      {q, 3, "ModifierRepertoireDeLecture(const ARepertoireDeLecture: string)", {}},
      {q, 4, "ModifierDateGenerationQeL(ADateGenerationQeL: TDateTime; AIndice: Cardinal)", {}},
      {q, 6, "AjouterMessageDAlerteImportAutoQeL(AMessageDAlerte: TypeMessageAlerteImportAutoQeL)", {}},
      {q, 7, "ViderMessagesDAlerteImportAutoQeL()", {}},
      {q, 8, "ModifierImportAutomatiqueDe(AImportAutomatiqueDe: TypeImportAutomatique)", {}},
      {q, 9, "ModifierIgnorerGAEV(AIgnorerGAEV: Boolean)", {}},
      // The automatic tasks in the order the product's shared interfaces
      // number them, the client/server flag passed const.
      {t,
       2,
       "ModifierSauvegardeViramel(ASauvegardeActive: Boolean; AFrequenceSauvegarde: Integer; ARepertoireSauvegarde: "
       "string; ACompteurDerniereSauvegarde: Integer; ADateDerniereSauvegarde: TDateTime)",
       {}},
      {t,
       5,
       "ModifierArchivageViramel(AArchivageActif: Boolean; AHeureArchivage: TDateTime; ANombreArchives: Cardinal; "
       "const ARepertoireArchivage: string; ADateProchainArchivage: TDateTime; AAvecPhoto: Boolean; AAvecLettreType: "
       "Boolean; AAvecDocJoint: Boolean)",
       {}},
      {t,
       6,
       "ModifierExportationSocleEnt(const ASurParametresClientServeur: Boolean; AActiver: Boolean; ATypeModif: "
       "TypeModificationsExportAutoJV; AExportOnSave: Boolean; AExportPourTousEtabs: Boolean; AHeureExport: Cardinal; "
       "AHeureFixe: Boolean; APeriodeExport: Double; ASocleEntPartenaire: TypeSocleEntPartenaire)",
       {}},
      {t, 7, "ModifierInfoExportCasIdProduit(const AInfo: TypeInfoExportCasIdProduit)", {}},
  });
}

// Records what the dispatcher hands it.
class TConfigurationEssai final : public TObjetInterfacable, public IServiceParametresConfiguration {
 public:
  TConfigurationEssai() : TObjetInterfacable(false) {}
  void ModifierDomaineVerrouillageSemaines(TypeDomaineHebdomadaire ADomaineVerrouillage) override {
    Recu.clear();
    for (uint8_t o : ADomaineVerrouillage.Octets) Recu += std::to_string(o) + " ";
  }
  void ModifierCreneauxSuspensionImport(int32_t ANumeroCreneau, bool AActive, TDateTime AHeureDebut,
                                        TDateTime AHeureFin) override {
    Recu = std::to_string(ANumeroCreneau) + " " + std::to_string(AActive) + " " +
           std::to_string(static_cast<int>(AHeureDebut * 96)) + "-" + std::to_string(static_cast<int>(AHeureFin * 96));
  }
  void IncrementerNumeroCourrier() override { Recu = "courrier"; }
  std::string Recu;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConfigurationEssai, IServiceParametresConfiguration>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(DescriptionsConfiguration, ConfigurationParLeStubEtLeDispatcher) {
  DeclarerServicesInterfaces();
  TConfigurationEssai implementation;
  TAppelServiceEssai appel(DescriptionServiceParametresConfiguration, implementation.CommeInterface());
  {
    IPtr<IServiceParametresConfiguration> service = appel.Service<IServiceParametresConfiguration>();
    TypeDomaineHebdomadaire semaines;
    semaines.Octets[0] = 0x06;
    semaines.Octets[6] = 0x10;
    service->ModifierDomaineVerrouillageSemaines(semaines);
    EXPECT_EQ(implementation.Recu, "6 0 0 0 0 0 16 ");
    // 08:00 to 09:30 in quarters of an hour.
    service->ModifierCreneauxSuspensionImport(2, true, 8.0 / 24, 9.5 / 24);
    EXPECT_EQ(implementation.Recu, "2 1 32-38");
    service->IncrementerNumeroCourrier();
    EXPECT_EQ(implementation.Recu, "courrier");
    EXPECT_ANY_THROW(service->ModifierGestionECTS(false));
  }
  EXPECT_EQ(appel.Slots, (std::vector<int32_t>{9, 16, 17, 28}));
}

}  // namespace DescriptionsConfigurationTest
