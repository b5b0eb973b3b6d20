#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_RelationStageMaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "shell/OptionsProduits.h"
#include "storage/bases/CorrectionsApresLectureVlm.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace CorrectionsApresLectureVlmTest {

using namespace CorrectionsApresLectureVlm;
using C = TypeCorrectionApresLecture;

// What the stand-in services were asked, in order, as short texts; a call
// whose text is in Refus raises after being noted.
struct TJournalEssai {
  std::vector<std::string> Appels;
  std::set<std::string> Refus;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Refus.count(AAppel) > 0) throw Exception(u"refusé");
  }
};

std::string Liste(TOpenArray<uint32_t> ANumeros) {
  std::string texte;
  for (const uint32_t numero : ANumeros) texte += (texte.empty() ? "" : ",") + std::to_string(numero);
  return "[" + texte + "]";
}

class TServiceEssai : public TObjetInterfacable {
 public:
  explicit TServiceEssai(TJournalEssai& AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}

 protected:
  void Noter(const std::string& AAppel) { FJournal.Noter(AAppel); }
  TJournalEssai& FJournal;
};

class TServiceProgressionEssai : public TServiceEssai, public IServiceProgression {
 public:
  using TServiceEssai::TServiceEssai;
  void CreerParDefaut() override { Noter("Progression.CreerParDefaut"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProgressionEssai, IServiceProgression>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServicePunitionEssai : public TServiceEssai, public IServicePunition {
 public:
  using TServiceEssai::TServiceEssai;
  void ModifierRetenueMultiple(uint32_t ANumero, bool ARetenue) override {
    Noter("Punition.ModifierRetenueMultiple " + std::to_string(ANumero) + " " + (ARetenue ? "1" : "0"));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePunitionEssai, IServicePunition>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceProgrammationPunitionEssai : public TServiceEssai, public IServiceProgrammationPunition {
 public:
  using TServiceEssai::TServiceEssai;
  void ModifierDureeExecution(uint32_t ANumero, const TypeDuree& ADuree) override {
    Noter("Programmation.ModifierDureeExecution " + std::to_string(ANumero) + " " +
          std::to_string(ADuree.EnUnites(24 * 60)));
  }
  void Supprimer(uint32_t ANumero) override { Noter("Programmation.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceProgrammationPunitionEssai, IServiceProgrammationPunition>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceEtablissementEssai : public TServiceEssai, public IServiceEtablissement {
 public:
  using TServiceEssai::TServiceEssai;
  void CreerSurModele(TypeEtablissement&, uint32_t&) override { Noter("Etablissement.CreerSurModele"); }
  void Creer(const Chaine&, const Chaine&, TypeUtilisationsEtablissement, uint32_t&) override {
    Noter("Etablissement.Creer");
  }
  void ModifierUtilisation(uint32_t, TypeUtilisationsEtablissement) override {
    Noter("Etablissement.ModifierUtilisation");
  }
  void ModifierCoordonnees(uint32_t, const TypeCoordonneesEtablissement&) override {
    Noter("Etablissement.ModifierCoordonnees");
  }
  void Supprimer(uint32_t ANumero) override { Noter("Etablissement.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementEssai, IServiceEtablissement>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceEleveEssai : public TServiceEssai, public IServiceEleve {
 public:
  using TServiceEssai::TServiceEssai;
  IPtr<IResultat> ModifierExamenScolaireTableau(TOpenArray<uint32_t> AEleves, uint32_t AExamen,
                                                TypeOptionOperationTableau) override {
    Noter("Eleve.ModifierExamenScolaireTableau " + Liste(AEleves) + " " + std::to_string(AExamen));
    return nullptr;
  }
  IPtr<IResultat> ModifierDernierEtablissementTableau(TOpenArray<uint32_t> AEleves, uint32_t AEtablissement,
                                                      TypeOptionOperationTableau AOption) override {
    Noter("Eleve.ModifierDernierEtablissementTableau " + Liste(AEleves) + " " + std::to_string(AEtablissement) +
          (AOption == OOT_ContinuerSiErreur ? " continuer" : ""));
    return nullptr;
  }
  IPtr<IResultat> ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> AEleves, uint32_t AEtablissement,
                                                              TypeOptionOperationTableau) override {
    Noter("Eleve.ModifierEtablissementAnneePrecedenteTableau " + Liste(AEleves) + " " + std::to_string(AEtablissement));
    return nullptr;
  }
  void ModifierEmailAutorise(uint32_t, bool) override { Noter("Eleve.ModifierEmailAutorise"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEleveEssai, IServiceEleve>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceMetaMatiereEssai : public TServiceEssai, public IServiceMetaMatiere {
 public:
  using TServiceEssai::TServiceEssai;
  void CreerSurModele(TypeMetaMatiere&, uint32_t&) override { Noter("MetaMatiere.CreerSurModele"); }
  void Creer(const Chaine&, const Chaine&, uint32_t, uint32_t&) override { Noter("MetaMatiere.Creer"); }
  void Modifier(uint32_t, TypeMetaMatiere&, bool) override { Noter("MetaMatiere.Modifier"); }
  void ModifierLibelle(uint32_t, const Chaine&) override { Noter("MetaMatiere.ModifierLibelle"); }
  void ModifierCouleur(uint32_t, int32_t) override { Noter("MetaMatiere.ModifierCouleur"); }
  void ModifierPilierDeCompetence(uint32_t ANumero, uint32_t APilier) override {
    Noter("MetaMatiere.ModifierPilierDeCompetence " + std::to_string(ANumero) + " " + std::to_string(APilier));
  }
  void Supprimer(uint32_t) override { Noter("MetaMatiere.Supprimer"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMetaMatiereEssai, IServiceMetaMatiere>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationStageMaitreDeStageEssai : public TServiceEssai, public IServiceRelationStageMaitreDeStage {
 public:
  using TServiceEssai::TServiceEssai;
  void ModifierOrdreHierarchique(uint32_t ANumero, int32_t AOrdre) override {
    Noter("StageMaitre.ModifierOrdreHierarchique " + std::to_string(ANumero) + " " + std::to_string(AOrdre));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationStageMaitreDeStageEssai, IServiceRelationStageMaitreDeStage>(this, AIID,
                                                                                                           AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationPeriodeNotationServiceEssai : public TServiceEssai,
                                                    public IServiceRelationPeriodeNotationService {
 public:
  using TServiceEssai::TServiceEssai;
  void ModifierPeriodeActive(uint32_t ANumero, bool AActive) override {
    Noter("PeriodeService.ModifierPeriodeActive " + std::to_string(ANumero) + " " + (AActive ? "1" : "0"));
  }
  void Creer(uint32_t, uint32_t, uint32_t&) override { Noter("PeriodeService.Creer"); }
  void ModifierUniquementNotesSupA10(uint32_t, bool) override { Noter("PeriodeService.ModifierUniquementNotesSupA10"); }
  void ModifierCoefficientNoteHaute(uint32_t, uint16_t) override { Noter("PeriodeService.ModifierCoefficientNoteHaute"); }
  void ModifierCoefficientNoteBasse(uint32_t, uint16_t) override { Noter("PeriodeService.ModifierCoefficientNoteBasse"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationPeriodeNotationServiceEssai, IServiceRelationPeriodeNotationService>(
               this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationElevePilierEssai : public TServiceEssai, public IServiceRelationElevePilierDeCompetence {
 public:
  using TServiceEssai::TServiceEssai;
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t&) override { Noter("ElevePilier.Creer"); }
  void ModifierService(uint32_t, uint32_t) override { Noter("ElevePilier.ModifierService"); }
  void ModifierNiveauDAcquisition(uint32_t, uint32_t) override { Noter("ElevePilier.ModifierNiveauDAcquisition"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ARelations, TypeOptionOperationTableau) override {
    Noter("ElevePilier.SupprimerTableau " + Liste(ARelations));
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationElevePilierEssai, IServiceRelationElevePilierDeCompetence>(this, AIID,
                                                                                                         AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceServiceEssai : public TServiceEssai, public IServiceService {
 public:
  using TServiceEssai::TServiceEssai;
  void CreerServicePartieGroupePourClasse(uint32_t AService, uint32_t AClasse, uint32_t& ANumeroCree) override {
    Noter("Service.CreerServicePartieGroupePourClasse " + std::to_string(AService) + " " + std::to_string(AClasse));
    ANumeroCree = 0;
  }
  void Supprimer(uint32_t ANumero) override { Noter("Service.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceServiceEssai, IServiceService>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationDevoirServiceEssai : public TServiceEssai, public IServiceRelationDevoirService {
 public:
  using TServiceEssai::TServiceEssai;
  void AffecterDevoirAuService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire,
                               uint32_t& ANumeroCree) override {
    Noter("DevoirService.AffecterDevoirAuService " + std::to_string(ADevoir) + " " + std::to_string(AService) + " " +
          std::to_string(APrincipale) + " " + std::to_string(ASecondaire));
    ANumeroCree = 0;
  }
  void ModifierService(uint32_t, uint32_t) override { Noter("DevoirService.ModifierService"); }
  void Detruire(uint32_t) override { Noter("DevoirService.Detruire"); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationDevoirServiceEssai, IServiceRelationDevoirService>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceLettreEnvoyeeEssai : public TServiceEssai, public IServiceLettreEnvoyee {
 public:
  using TServiceEssai::TServiceEssai;
  IPtr<IResultat> Creer(const Chaine&, TFluxSerialisable*, TypeGenreIndividuMessage AGenreDestinataire,
                        const Chaine& ANomDestinataire, uint32_t ANumeroDestinataire,
                        TypeGenreIndividuMessage AGenreCible, const Chaine&, const Chaine& ANomClasseCible,
                        uint32_t ANumeroCible, TypeCategorieMessage, TDateTime ADateEnvoi,
                        const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType, uint32_t,
                        TypeMediaLettreEnvoyee AMedia, TypeProduitMessage AProduit, uint32_t& ANumeroCree) override {
    Noter("LettreEnvoyee.Creer " + std::to_string(AGenreDestinataire) + " " + VersUtf8(ANomDestinataire) + " " +
          std::to_string(ANumeroDestinataire) + " " + std::to_string(AGenreCible) + " " + VersUtf8(ANomClasseCible) +
          " " + std::to_string(ANumeroCible) + " " + std::to_string(int64_t(ADateEnvoi)) + " " +
          VersUtf8(ALibelleLettreType) + " " + std::to_string(ANumeroLettreType) + " " +
          (AMedia == TypeMediaLettreEnvoyee{MLE_Lettre} ? "lettre" : "?") + " " + std::to_string(int(AProduit)));
    ANumeroCree = 0;
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLettreEnvoyeeEssai, IServiceLettreEnvoyee>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceCiviliteEssai : public TServiceEssai, public IServiceCivilite {
 public:
  using TServiceEssai::TServiceEssai;
  void CreerSurModele(TypeCivilite&, uint32_t&) override { Noter("Civilite.CreerSurModele"); }
  void ModifierOrigineCreation(uint32_t, TypeOrigineCreationCivilite) override {
    Noter("Civilite.ModifierOrigineCreation");
  }
  void Supprimer(uint32_t ANumero) override { Noter("Civilite.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCiviliteEssai, IServiceCivilite>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceNiveauEssai : public TServiceEssai, public IServiceNiveau {
 public:
  using TServiceEssai::TServiceEssai;
  void Creer(const Chaine&, uint32_t&) override { Noter("Niveau.Creer"); }
  void Supprimer(uint32_t ANumero) override { Noter("Niveau.Supprimer " + std::to_string(ANumero)); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNiveauEssai, IServiceNiveau>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationRessourceEleveEssai : public TServiceEssai, public IServiceRelationRessourceEleve {
 public:
  using TServiceEssai::TServiceEssai;
  IPtr<IResultat> ModifierDateFinTableau(TOpenArray<uint32_t> ARelations, TDateTime ADateFin,
                                         TypeOptionOperationTableau AOption) override {
    Noter("RessourceEleve.ModifierDateFinTableau " + Liste(ARelations) + " " + std::to_string(int64_t(ADateFin)) +
          (AOption == OOT_ContinuerSiErreur ? " continuer" : ""));
    return nullptr;
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationRessourceEleveEssai, IServiceRelationRessourceEleve>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

// Records the logins it is asked to split.
class TVerificationsEssai : public TServiceEssai, public IVerificationsApresChargement {
 public:
  using TServiceEssai::TServiceEssai;
  IVerificationsApresChargement* CommeInterface() { return this; }
  void DupliquerLAuthentifiant(uint32_t ANumero, TBaseXiTrv*) override {
    Noter("DupliquerLAuthentifiant " + std::to_string(ANumero));
  }
  void TraitementApresChargementActualitesPublic(const TypeVersion&, TNetBase*, IPtr<IErreur>&) override {}
  void TraitementApresChargementEvenementsPublic(const TypeVersion&, TNetBase*, IPtr<IErreur>&) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerificationsEssai, IVerificationsApresChargement>(this, AIID, AObj) ||
           TServiceEssai::ChercherInterface(AIID, AObj);
  }
};

// A test base whose service list holds the stand-ins, all noting in one
// journal; debug messages collected while the fixture lives.
struct TBaseCorrectionsEssai {
  TJournalEssai Journal;
  TListeProxiesServicesInvocables Liste;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TInterfaceUtilisateurEnregistreeEssai Utilisateur;
  TInterfaceUtilisateurBaseEssai* Interface = Utilisateur.Interface;
  bool DebugAvant = GOptionsApplication.debug;

  explicit TBaseCorrectionsEssai(TBaseXiTrvEssai* ABase = nullptr) {
    if (ABase == nullptr) {
      Base = NouvelleBaseXiTrvEssai();
      ABase = Base.get();
    }
    FBase = ABase;
    Recenser<IServiceProgression>(new TServiceProgressionEssai(Journal));
    Recenser<IServicePunition>(new TServicePunitionEssai(Journal));
    Recenser<IServiceProgrammationPunition>(new TServiceProgrammationPunitionEssai(Journal));
    Recenser<IServiceEtablissement>(new TServiceEtablissementEssai(Journal));
    Recenser<IServiceEleve>(new TServiceEleveEssai(Journal));
    Recenser<IServiceMetaMatiere>(new TServiceMetaMatiereEssai(Journal));
    Recenser<IServiceRelationStageMaitreDeStage>(new TServiceRelationStageMaitreDeStageEssai(Journal));
    Recenser<IServiceRelationPeriodeNotationService>(new TServiceRelationPeriodeNotationServiceEssai(Journal));
    Recenser<IServiceRelationElevePilierDeCompetence>(new TServiceRelationElevePilierEssai(Journal));
    Recenser<IServiceService>(new TServiceServiceEssai(Journal));
    Recenser<IServiceCivilite>(new TServiceCiviliteEssai(Journal));
    Recenser<IServiceNiveau>(new TServiceNiveauEssai(Journal));
    Recenser<IServiceRelationRessourceEleve>(new TServiceRelationRessourceEleveEssai(Journal));
    Recenser<IServiceLettreEnvoyee>(new TServiceLettreEnvoyeeEssai(Journal));
    Recenser<IServiceRelationDevoirService>(new TServiceRelationDevoirServiceEssai(Journal));
    FBase->SetServices(&Liste);
    GOptionsApplication.debug = true;
  }
  ~TBaseCorrectionsEssai() {
    GOptionsApplication.debug = DebugAvant;
    FBase->SetServices(nullptr);
  }
  TBaseCorrectionsEssai(const TBaseCorrectionsEssai&) = delete;
  TBaseCorrectionsEssai& operator=(const TBaseCorrectionsEssai&) = delete;

  TBaseXiTrvEssai* B() const { return FBase; }
  std::vector<std::string> Appels() const { return Journal.Appels; }

 private:
  template <class I>
  void Recenser(I* AService) {
    const IPtr<IInterface> garde(AService);
    Liste.RecenserProxy(I::IID, AService);
  }
  TBaseXiTrvEssai* FBase = nullptr;
};

TypeVersion V(std::initializer_list<uint8_t> ANumeros) { return Type_ProduitMorvaneKelsa::CreerVersion(ANumeros); }

TEST(CorrectionsApresLectureVlm, CorrectionsSelonLaVersionStockee) {
  struct TCas {
    std::vector<uint8_t> Version;
    std::vector<C> Attendues;
  };
  const std::vector<TCas> cas = {
      {{10, 5, 0, 0},
       {C::CreerRelationsClassesPiliers, C::CorrigerStagesEtRelationsMetaMatiereEleve,
        C::BornerRelationsRessourceEleveALAnnee, C::SupprimerEtiquettesCoursMarquees,
        C::SupprimerCiviliteEtNiveauSansLibelle, C::SupprimerEtablissementsElevesInutilises,
        C::AffecterPiliersAuxMetaMatieres, C::CreerLettresEnvoyeesDesSuivis, C::NettoyerRelationsElevePilierObsoletes,
        C::CreerProgressionsParDefaut, C::ActiverPeriodesDesServices, C::OrdonnerMaitresEtProfesseursDeStage,
        C::DupliquerAuthentifiantsPartages, C::CorrigerServicesParties, C::CorrigerAffectationsDevoirService,
        C::CorrigerPunitionsSeancesMultiples}},
      {{11, 9, 9, 9},
       {C::BornerRelationsRessourceEleveALAnnee, C::SupprimerEtiquettesCoursMarquees,
        C::SupprimerCiviliteEtNiveauSansLibelle, C::SupprimerEtablissementsElevesInutilises,
        C::AffecterPiliersAuxMetaMatieres, C::CreerLettresEnvoyeesDesSuivis, C::NettoyerRelationsElevePilierObsoletes,
        C::CreerProgressionsParDefaut, C::ActiverPeriodesDesServices, C::OrdonnerMaitresEtProfesseursDeStage,
        C::DupliquerAuthentifiantsPartages, C::CorrigerServicesParties, C::CorrigerAffectationsDevoirService,
        C::CorrigerPunitionsSeancesMultiples}},
      {{12, 0, 0, 3},
       {C::SupprimerEtablissementsElevesInutilises, C::CorrigerSMSAutoriseCoordonnees,
        C::NettoyerRelationsElevePilierObsoletes, C::CreerProgressionsParDefaut, C::ActiverPeriodesDesServices,
        C::OrdonnerMaitresEtProfesseursDeStage, C::DupliquerAuthentifiantsPartages, C::CorrigerServicesParties,
        C::CorrigerAffectationsDevoirService, C::CorrigerPunitionsSeancesMultiples}},
      {{20, 1, 0, 0},
       {C::SupprimerEtablissementsElevesInutilises, C::CorrigerSMSAutoriseCoordonnees, C::SupprimerEtablissementsVides,
        C::NettoyerRelationsElevePilierObsoletes, C::ActiverPeriodesDesServices, C::OrdonnerMaitresEtProfesseursDeStage,
        C::DupliquerAuthentifiantsPartages, C::CorrigerServicesParties, C::CorrigerAffectationsDevoirService,
        C::CorrigerPunitionsSeancesMultiples}},
      {{21, 0, 0, 13},
       {C::SupprimerEtablissementsElevesInutilises, C::CorrigerSMSAutoriseCoordonnees, C::SupprimerEtablissementsVides,
        C::NettoyerRelationsElevePilierObsoletes, C::ActiverPeriodesDesServices, C::DupliquerAuthentifiantsPartages,
        C::CorrigerServicesParties, C::CorrigerAffectationsDevoirService, C::CorrigerPunitionsSeancesMultiples}},
  };
  for (const TCas& c : cas) {
    const TypeVersion version = Type_ProduitMorvaneKelsa::CreerVersion(TOpenArray<uint8_t>(c.Version));
    EXPECT_EQ(CorrectionsDeVersion(version), c.Attendues)
        << "version " << int(c.Version[0]) << "." << int(c.Version[1]);
  }
  // 12.9 is not below 12 (no correction of older bases) nor 13 or later.
  const std::vector<C> v12 = CorrectionsDeVersion(V({12, 9, 0, 0}));
  EXPECT_EQ(std::count(v12.begin(), v12.end(), C::SupprimerEtablissementsVides), 0);
  EXPECT_EQ(std::count(v12.begin(), v12.end(), C::AffecterPiliersAuxMetaMatieres), 0);
  EXPECT_EQ(std::count(v12.begin(), v12.end(), C::CorrigerSMSAutoriseCoordonnees), 1);
}

TEST(CorrectionsApresLectureVlm, SeulementPendantLaConversionDUneBaseAncienne) {
  // The appels made when a base stored in that version is read.
  auto appels = [](std::initializer_list<uint8_t> AVersion) {
    TContexteStockageEssai contexte;
    TBaseCorrectionsEssai essai(contexte.BaseXi.get());
    contexte.Base->Ouvrir(PMK_VIRAMEL, AVersion);
    CorrigerDonneesApresLecture(contexte.Base.get(), contexte.BaseXi.get());
    return essai.Appels();
  };
  const std::vector<std::string> progression = {"Progression.CreerParDefaut"};
  // The program's own version: no conversion, no correction.
  EXPECT_EQ(appels({21, 0, 0, 0}), std::vector<std::string>{});
  EXPECT_EQ(appels({19, 2, 0, 0}), progression);
  EXPECT_EQ(appels({20, 1, 0, 0}), std::vector<std::string>{});
  // Nothing to correct without base.
  TContexteStockageEssai contexte;
  contexte.Base->Ouvrir(PMK_VIRAMEL, {19, 0, 0, 0});
  CorrigerDonneesApresLecture(contexte.Base.get(), nullptr);
  CorrigerDonneesApresLecture(nullptr, contexte.BaseXi.get());
}

TEST(CorrectionsApresLectureVlm, PunitionsASeancesMultiples) {
  TBaseCorrectionsEssai essai;
  TXiPunition* punitions = essai.B()->XiPunition();
  TXiProgrammationPunition* programmations = essai.B()->XiProgrammationPunition();
  auto punition = [&](bool AMultiple, uint32_t ADuree) {
    TypePunition p{};
    p.RetenueMultiple = AMultiple;
    p.DureePunition = ADuree;
    return CreerLigne(*punitions, p);
  };
  auto seance = [&](uint32_t APunition, TDateTime ADate) {
    TypeProgrammationPunition s{};
    s.NumeroPunition = APunition;
    s.DateExecution = ADate;
    return CreerLigne(*programmations, s);
  };
  const uint32_t multiple = punition(false, 90);
  const uint32_t s1 = seance(multiple, 46000);
  const uint32_t s2 = seance(multiple, 46001);
  const uint32_t s3 = seance(multiple, 46002);
  // One programming, or a multiple detention: left unchanged.
  seance(punition(false, 60), 46000);
  const uint32_t retenue = punition(true, 60);
  seance(retenue, 46000);
  seance(retenue, 46001);
  // A refusal stops that punishment only.
  const uint32_t refusee = punition(false, 30);
  const uint32_t r1 = seance(refusee, 46000);
  seance(refusee, 46001);
  essai.Journal.Refus.insert("Programmation.ModifierDureeExecution " + std::to_string(r1) + " 30");

  CorrigerDonneesDeVersion(essai.B(), V({21, 0, 0, 13}));
  const std::vector<std::string> attendus = {
      "Programmation.ModifierDureeExecution " + std::to_string(s1) + " 90",
      "Punition.ModifierRetenueMultiple " + std::to_string(multiple) + " 0",
      "Programmation.Supprimer " + std::to_string(s2),
      "Programmation.Supprimer " + std::to_string(s3),
      "Programmation.ModifierDureeExecution " + std::to_string(r1) + " 30",
  };
  EXPECT_EQ(essai.Appels(), attendus);
  ASSERT_EQ(essai.Interface->Messages.size(), 1u);
  EXPECT_EQ(essai.Interface->Messages[0], u"Correction Punitions à séance multiples : 1");
}

TEST(CorrectionsApresLectureVlm, SansModeDebugAucunMessage) {
  TBaseCorrectionsEssai essai;
  GOptionsApplication.debug = false;
  TypePunition p{};
  p.DureePunition = 60;
  const uint32_t punition = CreerLigne(*essai.B()->XiPunition(), p);
  for (const TDateTime date : {46000.0, 46001.0}) {
    TypeProgrammationPunition s{};
    s.NumeroPunition = punition;
    s.DateExecution = date;
    CreerLigne(*essai.B()->XiProgrammationPunition(), s);
  }
  EXPECT_EQ(CorrigerPunitionsSeancesMultiples(essai.B()), 1u);
  CorrigerDonneesDeVersion(essai.B(), V({21, 0, 0, 13}));
  EXPECT_TRUE(essai.Interface->Messages.empty());
}

TEST(CorrectionsApresLectureVlm, EtablissementsVidesLibresDeLeursEleves) {
  TBaseCorrectionsEssai essai;
  TXiEtablissement* etablissements = essai.B()->XiEtablissement();
  TypeEtablissement vide{};
  vide.Nom = u"  ";
  vide.Utilisation = TypeUtilisationsEtablissement{UE_Accueil};
  const uint32_t numeroVide = CreerLigne(*etablissements, vide);
  TypeEtablissement nomme{};
  nomme.Sigle = u"LGT";
  nomme.Utilisation = TypeUtilisationsEtablissement{UE_Accueil};
  CreerLigne(*etablissements, nomme);
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.NumeroDernierEtablissement = numeroVide;
  const uint32_t numeroEleve = CreerLigne(*essai.B()->XiEleve(), eleve);
  TypeEleve autre{};
  autre.Nom = u"MARTIN";
  autre.ScolaritePrecedente.NumeroEtablissement = numeroVide;
  const uint32_t numeroAutre = CreerLigne(*essai.B()->XiEleve(), autre);

  EXPECT_EQ(SupprimerEtablissementsVides(essai.B()), 1u);
  const std::vector<std::string> attendus = {
      "Eleve.ModifierDernierEtablissementTableau [" + std::to_string(numeroEleve) + "] 0 continuer",
      "Eleve.ModifierEtablissementAnneePrecedenteTableau [" + std::to_string(numeroAutre) + "] 0",
      "Etablissement.Supprimer " + std::to_string(numeroVide),
  };
  EXPECT_EQ(essai.Appels(), attendus);

  // A base of 13 or later runs it with its message.
  essai.Journal.Appels.clear();
  CorrigerDonneesDeVersion(essai.B(), V({13, 0, 0, 0}));
  EXPECT_EQ(std::count(essai.Journal.Appels.begin(), essai.Journal.Appels.end(),
                       "Etablissement.Supprimer " + std::to_string(numeroVide)),
            1);
  ASSERT_FALSE(essai.Interface->Messages.empty());
  EXPECT_EQ(essai.Interface->Messages[0], u"Etablissements Vides corrigés : 1");
}

TEST(CorrectionsApresLectureVlm, EtablissementsDElevesInutilises) {
  TBaseCorrectionsEssai essai;
  TXiEtablissement* etablissements = essai.B()->XiEtablissement();
  auto etablissement = [&](const Chaine& ANom, TypeUtilisationsEtablissement AUtilisation) {
    TypeEtablissement e{};
    e.Nom = ANom;
    e.Utilisation = AUtilisation;
    return CreerLigne(*etablissements, e);
  };
  const uint32_t inutile = etablissement(u"A", TypeUtilisationsEtablissement{UE_Eleve});
  etablissement(u"B", TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil});
  const uint32_t utilise = etablissement(u"C", TypeUtilisationsEtablissement{UE_Eleve});
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  eleve.NumeroDernierEtablissement = utilise;
  CreerLigne(*essai.B()->XiEleve(), eleve);
  SupprimerEtablissementsElevesInutilises(essai.B());
  EXPECT_EQ(essai.Appels(), std::vector<std::string>{"Etablissement.Supprimer " + std::to_string(inutile)});
}

TEST(CorrectionsApresLectureVlm, PiliersDesMetaMatieresSelonLeurLibelle) {
  TBaseCorrectionsEssai essai;
  TXiPilierDeCompetence* piliers = essai.B()->XiPilierDeCompetence();
  auto pilier = [&](const Chaine& ACode, int32_t AOrdre) {
    TypePilierDeCompetence p{};
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return CreerLigne(*piliers, p);
  };
  const uint32_t langFranc = pilier(u"LANGFRANC", 1);
  const uint32_t math = pilier(u"MATH", 2);
  TXiMetaMatiere* metaMatieres = essai.B()->XiMetaMatiere();
  auto metaMatiere = [&](const Chaine& ALibelle, uint32_t APilier) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    m.NumeroPilierDeCompetence = APilier;
    return CreerLigne(*metaMatieres, m);
  };
  const uint32_t francais = metaMatiere(u"Francais", 0);
  metaMatiere(u"MATHEMATIQUES", math);  // already right
  metaMatiere(u"ASTRONOMIE", 0);        // not in the table
  metaMatiere(u"TECHNOLOGIE", 0);       // its pillar does not exist
  const uint32_t svt = metaMatiere(u"svt", langFranc);
  AffecterPiliersAuxMetaMatieres(essai.B());
  const std::vector<std::string> attendus = {
      "MetaMatiere.ModifierPilierDeCompetence " + std::to_string(francais) + " " + std::to_string(langFranc),
      "MetaMatiere.ModifierPilierDeCompetence " + std::to_string(svt) + " " + std::to_string(math),
  };
  EXPECT_EQ(essai.Appels(), attendus);
}

TEST(CorrectionsApresLectureVlm, MaitresDeStageOrdonnesParNom) {
  TBaseCorrectionsEssai essai;
  TypeStage stage{};
  const uint32_t numeroStage = CreerLigne(*essai.B()->XiStage(), stage);
  auto maitre = [&](const Chaine& ANom) {
    TypeMaitreDeStage m{};
    m.Nom = ANom;
    return CreerLigne(*essai.B()->XiMaitreDeStage(), m);
  };
  auto relation = [&](uint32_t AMaitre, int32_t AOrdre) {
    TypeRelationStageMaitreDeStage r{};
    r.NumeroStage = numeroStage;
    r.NumeroMaitreDeStage = AMaitre;
    r.OrdreHierarchique = AOrdre;
    return CreerLigne(*essai.B()->XiRelationStageMaitreDeStage(), r);
  };
  const uint32_t zorro = relation(maitre(u"ZORRO"), 1);
  const uint32_t albert = relation(maitre(u"Albert"), 5);
  const uint32_t martin = relation(maitre(u"MARTIN"), 2);  // already second
  OrdonnerMaitresDeStage(essai.B());
  const std::vector<std::string> attendus = {
      "StageMaitre.ModifierOrdreHierarchique " + std::to_string(albert) + " 1",
      "StageMaitre.ModifierOrdreHierarchique " + std::to_string(zorro) + " 3",
  };
  EXPECT_EQ(essai.Appels(), attendus);
  (void)martin;
}

TEST(CorrectionsApresLectureVlm, PeriodesActiveesSurLeServicePere) {
  TBaseCorrectionsEssai essai;
  TXiService* services = essai.B()->XiService();
  TypeService pere{};
  pere.GenreService = GS_Matiere;
  const uint32_t numeroPere = CreerLigne(*services, pere);
  TypeService fils{};
  fils.GenreService = GS_Matiere;
  fils.IdentServicePere = pere.Ident;
  fils.NumeroClasse = 1;
  const uint32_t numeroFils = CreerLigne(*services, fils);
  TXiRelationPeriodeNotationService* periodes = essai.B()->XiRelationPeriodeNotationService();
  auto relation = [&](uint32_t AService, uint32_t APeriode, bool AActive) {
    TypeRelationPeriodeNotationService r{};
    r.NumeroService = AService;
    r.NumeroPeriodeNotation = APeriode;
    r.PeriodeActive = AActive;
    return CreerLigne(*periodes, r);
  };
  relation(numeroFils, 1, true);
  relation(numeroFils, 2, false);
  relation(numeroFils, 3, true);
  const uint32_t inactive = relation(numeroPere, 1, false);
  relation(numeroPere, 2, true);  // already active
  ASSERT_EQ(services->NumeroServicePere(numeroFils), numeroPere);
  ASSERT_EQ(periodes->NumerosRelationsDeService(numeroFils).Count(), 3);
  ASSERT_EQ(periodes->NumeroRelation(1, numeroPere), inactive);
  // Period 3 of the parent does not exist: nothing to activate.
  EXPECT_EQ(ActiverPeriodesDesServices(essai.B()), 1u);
  EXPECT_EQ(essai.Appels(),
            std::vector<std::string>{"PeriodeService.ModifierPeriodeActive " + std::to_string(inactive) + " 1"});
}

TEST(CorrectionsApresLectureVlm, RelationsElevePilierDeServicesEtrangers) {
  TBaseCorrectionsEssai essai;
  TypeEleve eleve{};
  eleve.Nom = u"DURAND";
  const uint32_t numeroEleve = CreerLigne(*essai.B()->XiEleve(), eleve);
  TypeService service{};
  service.GenreService = GS_Matiere;
  const uint32_t numeroService = CreerLigne(*essai.B()->XiService(), service);
  TXiRelationElevePilierDeCompetence* relations = essai.B()->XiRelationElevePilierDeCompetence();
  TypeRelationElevePilierDeCompetence sansService{};
  sansService.NumeroEleve = numeroEleve;
  CreerLigne(*relations, sansService);
  TypeRelationElevePilierDeCompetence avecService{};
  avecService.NumeroEleve = numeroEleve;
  avecService.NumeroService = numeroService;
  const uint32_t obsolete = CreerLigne(*relations, avecService);
  // The pupil belongs to no class: the service is not his.
  EXPECT_EQ(NettoyerRelationsElevePilierObsoletes(essai.B()), 1u);
  EXPECT_EQ(essai.Appels(),
            std::vector<std::string>{"ElevePilier.SupprimerTableau [" + std::to_string(obsolete) + "]"});
}

TEST(CorrectionsApresLectureVlm, AuthentifiantsPartagesDupliques) {
  TBaseCorrectionsEssai essai;
  auto* verifications = new TVerificationsEssai(essai.Journal);
  TSingletonDictionnaireExtensions::AjouterExtension(IVerificationsApresChargement::IID,
                                                     IPtr<IInterface>(verifications->CommeInterface()));
  TXiResponsable* responsables = essai.B()->XiResponsable();
  auto responsable = [&](const Chaine& ANom, uint32_t AAuthentifiant, uint32_t AAuthentifiantENT) {
    TypeResponsable r{};
    r.IdPrv = cIdPrvResponsableAucun;
    r.Nom = ANom;
    r.NumeroAuthentifiant = AAuthentifiant;
    r.NumeroAuthentifiantENT = AAuthentifiantENT;
    return CreerLigne(*responsables, r);
  };
  responsable(u"A", 7, 8);
  responsable(u"B", 7, 9);
  // The same person naming one login twice does not share it.
  responsable(u"C", 10, 10);
  TypeEleve eleve{};
  eleve.NumeroAuthentifiant = 9;
  CreerLigne(*essai.B()->XiEleve(), eleve);
  EXPECT_EQ(DupliquerAuthentifiantsPartages(essai.B()), 2u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationsApresChargement::IID);
  EXPECT_EQ(essai.Appels(), (std::vector<std::string>{"DupliquerLAuthentifiant 7", "DupliquerLAuthentifiant 9"}));
}

// A group whose pupils come from classes 1 and 2, and its service with the
// parts of classes 1 and 3.
struct TGroupeEssai {
  explicit TGroupeEssai(TBaseXiTrvEssai* ABase) {
    for (const char16_t* nom : {u"6A", u"6B", u"6C"}) {
      TypeClasse classe{};
      classe.Nom = nom;
      Classes.push_back(CreerLigne(*ABase->XiClasse(), classe));
    }
    TypeGroupe groupe{};
    groupe.NomVIRAMEL = u"LATIN";
    Groupe = CreerLigne(*ABase->XiGroupe(), groupe);
    const TDateTime debut = ABase->ParametresAnnee()->GetPremiereDate();
    auto membre = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve) {
      TypeRelationRessourceEleve relation{};
      relation.GenreRessource = AGenre;
      relation.NumeroRessource = ARessource;
      relation.NumeroEleve = AEleve;
      relation.DateDebut = debut;
      relation.DateFin = CDateFinOuverte;
      CreerLigne(*ABase->XiRelationRessourceEleve(), relation);
    };
    for (int32_t i = 0; i < 2; ++i) {
      TypeEleve eleve{};
      eleve.Nom = i == 0 ? u"DURAND" : u"MARTIN";
      const uint32_t numero = CreerLigne(*ABase->XiEleve(), eleve);
      membre(TypeGenreRessource::Classe, Classes[i], numero);
      membre(TypeGenreRessource::Groupe, Groupe, numero);
    }
    TypeService service{};
    service.GenreService = GS_Matiere;
    service.NumeroGroupe = Groupe;
    ServiceGroupe = CreerLigne(*ABase->XiService(), service);
    for (const uint32_t classe : {Classes[0], Classes[2]}) {
      TypeService partie{};
      partie.GenreService = GS_Matiere;
      partie.NumeroGroupe = Groupe;
      partie.NumeroClasse = classe;
      partie.IdentServicePere = service.Ident;
      Parties.push_back(CreerLigne(*ABase->XiService(), partie));
    }
  }
  std::vector<uint32_t> Classes;
  uint32_t Groupe = 0;
  uint32_t ServiceGroupe = 0;
  std::vector<uint32_t> Parties;
};

TEST(CorrectionsApresLectureVlm, ServicesPartiesDesClassesDuGroupe) {
  TBaseCorrectionsEssai essai;
  const TGroupeEssai groupe(essai.B());
  uint32_t recrees = 0;
  uint32_t supprimes = 0;
  CorrigerServicesParties(essai.B(), recrees, supprimes);
  EXPECT_EQ(recrees, 1u);
  EXPECT_EQ(supprimes, 1u);
  const std::vector<std::string> attendus = {
      "Service.CreerServicePartieGroupePourClasse " + std::to_string(groupe.ServiceGroupe) + " " +
          std::to_string(groupe.Classes[1]),
      "Service.Supprimer " + std::to_string(groupe.Parties[1]),
  };
  EXPECT_EQ(essai.Appels(), attendus);
}

TEST(CorrectionsApresLectureVlm, DevoirsAffectesAuxServicesSansRelation) {
  TBaseCorrectionsEssai essai;
  const TGroupeEssai groupe(essai.B());
  auto devoir = [&](uint32_t AService) {
    TypeDevoir d{};
    d.IdentifiantGUID = NouveauGUID();
    d.NumeroService = AService;
    return CreerLigne(*essai.B()->XiDevoir(), d);
  };
  // The group's assessment already linked to the part of class 1.
  const uint32_t devoirGroupe = devoir(groupe.ServiceGroupe);
  TypeRelationDevoirService relation{};
  relation.NumeroDevoir = devoirGroupe;
  relation.NumeroService = groupe.Parties[0];
  CreerLigne(*essai.B()->XiRelationDevoirService(), relation);
  // A class's assessment without link; another already linked.
  const uint32_t devoirClasse = devoir(groupe.Parties[0]);
  const uint32_t devoirLie = devoir(groupe.Parties[1]);
  relation.NumeroDevoir = devoirLie;
  relation.NumeroService = groupe.Parties[1];
  CreerLigne(*essai.B()->XiRelationDevoirService(), relation);
  TypeClasse classe{};
  essai.B()->XiClasse()->LireArticle(groupe.Classes[0], classe);
  const uint32_t periode = essai.B()->XiPeriodeNotation()->PremierePeriodeDeGenreNotation(classe.GenreNotation);

  EXPECT_EQ(CorrigerAffectationsDevoirService(essai.B()), 2u);
  const std::vector<std::string> attendus = {
      "DevoirService.AffecterDevoirAuService " + std::to_string(devoirGroupe) + " " +
          std::to_string(groupe.Parties[1]) + " " + std::to_string(periode) + " 0",
      "DevoirService.AffecterDevoirAuService " + std::to_string(devoirClasse) + " " +
          std::to_string(groupe.Parties[0]) + " " + std::to_string(periode) + " 0",
  };
  EXPECT_EQ(essai.Appels(), attendus);
}

TEST(CorrectionsApresLectureVlm, LettresEnvoyeesDesSuivisDAbsences) {
  TBaseCorrectionsEssai essai;
  const TGroupeEssai groupe(essai.B());
  const uint32_t eleve = 1;  // in class 6A
  auto responsable = [&](const Chaine& ANom, const Chaine& APrenoms) {
    TypeResponsable r{};
    r.IdPrv = cIdPrvResponsableAucun;
    r.Nom = ANom;
    r.Prenoms = APrenoms;
    const uint32_t numero = CreerLigne(*essai.B()->XiResponsable(), r);
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = eleve;
    relation.NumeroResponsable = numero;
    CreerLigne(*essai.B()->XiRelationEleveResponsable(), relation);
    return numero;
  };
  const uint32_t pere = responsable(u"DURAND", u"Paul");
  const uint32_t mere = responsable(u"Martin", u"Claire");
  TypeLettreTypeCP lettreType{};
  lettreType.Libelle = u"Convocation";
  lettreType._GenreDestinataire = GIM_Responsable;
  const uint32_t numeroLettreType = CreerLigne(*essai.B()->XiLettreType(), lettreType);
  TypeRetard retard{};
  retard.NumeroEleve = eleve;
  const uint32_t numeroRetard = CreerLigne(*essai.B()->XiRetard(), retard);
  ASSERT_NE(numeroRetard, 0u);
  ASSERT_NE(numeroLettreType, 0u);
  ASSERT_NE(mere, 0u);
  auto suivi = [&](uint32_t AElement, uint32_t ALettreType, const Chaine& AInterlocuteur) {
    TypeSuiviAbsenceRetard s{};
    s.GenreAbsenceRetard = GAR_Retard;
    s.NumeroElement = AElement;
    s.NumeroLettreType = ALettreType;
    s.Envoi.Interlocuteur = AInterlocuteur;
    s.Envoi.Date = essai.B()->ParametresAnnee()->GetPremiereDate() + 10;
    EXPECT_NE(CreerLigne(*essai.B()->XiSuiviAbsenceRetard(), s), 0u);
  };
  suivi(numeroRetard, numeroLettreType, u"Mme MARTIN Claire");
  suivi(numeroRetard, numeroLettreType, u"M. Dupont");  // nobody of that name: the first guardian
  suivi(numeroRetard, 0, u"Mme MARTIN Claire");         // no letter
  suivi(999, numeroLettreType, u"Mme MARTIN Claire");   // no such lateness

  EXPECT_EQ(CreerLettresEnvoyeesDesSuivis(essai.B()), 2u);
  const std::string date = std::to_string(int64_t(essai.B()->ParametresAnnee()->GetPremiereDate() + 10));
  const std::string fin = " " + std::to_string(GIM_Eleve) + " 6A " + std::to_string(eleve) + " " + date +
                          " Convocation " + std::to_string(numeroLettreType) + " lettre " +
                          std::to_string(int(PMK_VIRAMEL));
  const std::vector<std::string> attendus = {
      "LettreEnvoyee.Creer " + std::to_string(GIM_Responsable) + " Mme MARTIN Claire " + std::to_string(mere) + fin,
      "LettreEnvoyee.Creer " + std::to_string(GIM_Responsable) + " M. Dupont " + std::to_string(pere) + fin,
  };
  EXPECT_EQ(essai.Appels(), attendus);
}

TEST(CorrectionsApresLectureVlm, BaseAnterieureA12SansLibellesVidesEtBorneeALAnnee) {
  TBaseCorrectionsEssai essai;
  TypeCivilite civilite{};
  civilite.Nom = u"M.";
  CreerLigne(*essai.B()->XiCivilite(), civilite);
  civilite.Nom = Chaine();
  const uint32_t civiliteVide = CreerLigne(*essai.B()->XiCivilite(), civilite);
  TypeNiveau niveau{};
  const uint32_t niveauVide = CreerLigne(*essai.B()->XiNiveau(), niveau);
  niveau.Libelle = u"6EME";
  CreerLigne(*essai.B()->XiNiveau(), niveau);
  const TDateTime derniere = essai.B()->ParametresAnnee()->GetDerniereDate();
  auto membre = [&](uint32_t AEleve, TDateTime AFin) {
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = 1;
    relation.NumeroEleve = AEleve;
    relation.DateDebut = essai.B()->ParametresAnnee()->GetPremiereDate();
    relation.DateFin = AFin;
    return CreerLigne(*essai.B()->XiRelationRessourceEleve(), relation);
  };
  const uint32_t sansFin = membre(1, CDateFinOuverte);
  membre(2, derniere);
  const uint32_t apres = membre(3, derniere + 30);

  CorrigerDonneesDeVersion(essai.B(), V({11, 5, 0, 0}));
  const std::vector<std::string> attendus = {
      "RessourceEleve.ModifierDateFinTableau [" + std::to_string(sansFin) + "," + std::to_string(apres) + "] " +
          std::to_string(int64_t(derniere)) + " continuer",
      "Civilite.Supprimer " + std::to_string(civiliteVide),
      "Niveau.Supprimer " + std::to_string(niveauVide),
      "Progression.CreerParDefaut",
  };
  EXPECT_EQ(essai.Appels(), attendus);

  // From 12 on none of them runs.
  essai.Journal.Appels.clear();
  CorrigerDonneesDeVersion(essai.B(), V({12, 0, 0, 0}));
  EXPECT_EQ(essai.Appels(), std::vector<std::string>{"Progression.CreerParDefaut"});
}

}  // namespace CorrectionsApresLectureVlmTest
