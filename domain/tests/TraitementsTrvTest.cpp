// The client operations: one call on the service of the current base's
// list and True; False when the service raises, answers an error result or
// is not registered; no call at all for an empty array; the cursor put on
// a created validation.
#include "domain/TraitementsTrv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/TraitementsNettoyage.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Erreur.h"
#include "foundation/LoginCrypte.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/VlmNettoyage.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_InformationBase.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

namespace TraitementsTrvTest {

enum class TypeReponseTT : uint8_t { Rien, Erreur, Exception };

// Stand-ins of two generated interfaces and of a hand-written one, writing
// their calls down.
class TServicesTT : public TObjetInterfacable,
                    public IServiceJourFerie,
                    public IServiceStage,
                    public IServiceRelationElevePilierDeCompetence {
 public:
  TServicesTT() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero) override {
    Appels.push_back("JourFerie.Supprimer " + std::to_string(ANumero));
    if (Reponse == TypeReponseTT::Exception) throw Exception(u"refus");
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau [";
    for (uint32_t n : ANumeros) texte += (texte.back() == '[' ? "" : ",") + std::to_string(n);
    Appels.push_back(texte + "] " + std::to_string(AOption));
    if (Reponse == TypeReponseTT::Exception) throw Exception(u"refus");
    return Reponse == TypeReponseTT::Erreur ? NouvelleErreur(u"refus") : IPtr<IResultat>();
  }
  void Creer(uint32_t ANumeroEleve, uint32_t, uint32_t, uint32_t, uint32_t& ANumeroCree) override {
    Appels.push_back("RelationElevePilierDeCompetence.Creer " + std::to_string(ANumeroEleve));
    ANumeroCree = NumeroCree;
  }
  void ModifierService(uint32_t, uint32_t) override {}
  void ModifierNiveauDAcquisition(uint32_t, uint32_t) override {}

  std::vector<std::string> Appels;
  TypeReponseTT Reponse = TypeReponseTT::Rien;
  uint32_t NumeroCree = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesTT, IServiceJourFerie, IServiceStage,
                              IServiceRelationElevePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TraitementsTrv : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase->SetServices(&FListe);
    IInterface* services = static_cast<IServiceJourFerie*>(FServices.get());
    FListe.SetProxy(IServiceJourFerie::IID, services);
    FListe.SetProxy(IServiceRelationElevePilierDeCompetence::IID, services);
  }
  void TearDown() override { FBase->SetServices(nullptr); }

  TBaseCouranteEssai FBase{0, true};
  TListeProxiesServicesInvocables FListe;
  IPtr<TServicesTT> FServices{new TServicesTT()};
};

TEST_F(TraitementsTrv, UnAppelPuisVraiOuFaux) {
  EXPECT_TRUE(TraitementsTrv_JourFerie::Supprimer(5));
  FServices->Reponse = TypeReponseTT::Exception;
  EXPECT_FALSE(TraitementsTrv_JourFerie::Supprimer(6));
  EXPECT_EQ(FServices->Appels, (std::vector<std::string>{"JourFerie.Supprimer 5", "JourFerie.Supprimer 6"}));
}

TEST_F(TraitementsTrv, TableauSelonLeResultat) {
  FListe.SetProxy(IServiceStage::IID, static_cast<IServiceStage*>(FServices.get()));
  struct {
    TypeReponseTT Reponse;
    bool Attendu;
  } cas[] = {{TypeReponseTT::Rien, true}, {TypeReponseTT::Erreur, false}, {TypeReponseTT::Exception, false}};
  for (const auto& c : cas) {
    FServices->Reponse = c.Reponse;
    EXPECT_EQ(TraitementsTrv_Stage::SupprimerTableau({4, 2}), c.Attendu);
  }
  // OOT_ContinuerSiErreur (1) every time.
  EXPECT_EQ(FServices->Appels, (std::vector<std::string>(3, "SupprimerTableau [4,2] 1")));
}

TEST_F(TraitementsTrv, TableauVideSansService) {
  // The stages' service is not registered: an empty array asks for nothing.
  EXPECT_TRUE(TraitementsTrv_Stage::SupprimerTableau({}));
  EXPECT_FALSE(TraitementsTrv_Stage::SupprimerTableau({3}));
  EXPECT_FALSE(TraitementsTrv_Dispense::SupprimerTableau({3}));
  EXPECT_TRUE(FServices->Appels.empty());
}

TEST_F(TraitementsTrv, CurseurSurLaValidationCreee) {
  TXiRelationElevePilierDeCompetence* table = FBase->XiRelationElevePilierDeCompetence();
  TypePalier palier{};
  FBase->XiPalier()->InitialiserArticle(&palier);
  TypePilierDeCompetence pilier{};
  FBase->XiPilierDeCompetence()->InitialiserArticle(&pilier);
  TypeRelationElevePilierDeCompetence relation{};
  table->InitialiserArticle(&relation);
  relation.NumeroEleve = FBase.Eleve(u"DURAND");
  relation.NumeroPalier = FBase->XiPalier()->Creer(&palier);
  relation.NumeroPilierDeCompetence = FBase->XiPilierDeCompetence()->Creer(&pilier);
  FServices->NumeroCree = table->Creer(&relation);
  ASSERT_NE(FServices->NumeroCree, 0u);
  EXPECT_TRUE(TraitementsTrv_RelationElevePilierDeCompetence::Creer(7, 1, 2, 0));
  EXPECT_EQ(table->GestionCourant()->NumeroArticleCourant(), FServices->NumeroCree);
  // A number the table does not have: the cursor cannot go there.
  FServices->NumeroCree = 999;
  EXPECT_FALSE(TraitementsTrv_RelationElevePilierDeCompetence::Creer(7, 1, 2, 0));
}

// Stand-ins of the other services the client operations call.
class TAutresServicesTT : public TObjetInterfacable,
                          public IServiceAppreciation,
                          public IServiceLettreEnvoyee,
                          public IServiceInformationBase,
                          public IServiceParametresAnnee,
                          public IServiceInspecteurPedagogique {
 public:
  TAutresServicesTT() : TObjetInterfacable(true) {}
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption) override {
    Appels.push_back("Appreciation.SupprimerTableau " + std::to_string(ANumeros.Length()) + " " +
                     std::to_string(AOption));
    return Resultat;
  }
  IPtr<IResultat> Creer(const Chaine&, TFluxSerialisable*, TypeGenreIndividuMessage, const Chaine&, uint32_t,
                        TypeGenreIndividuMessage, const Chaine&, const Chaine&, uint32_t, TypeCategorieMessage,
                        TDateTime, const Chaine&, uint32_t, uint32_t, TypeMediaLettreEnvoyee, TypeProduitMessage,
                        uint32_t&) override {
    return nullptr;
  }
  IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override {
    Appels.push_back("LettreEnvoyee.SupprimerToutes " + std::to_string(AOption));
    return Resultat;
  }
  void CreerSurModele(TypeInformationBase& AInformation, bool AVraimentSurModele,
                      uint32_t& ANumeroCree) override {
    Information = AInformation;
    Appels.push_back("InformationBase.CreerSurModele " + std::to_string(AVraimentSurModele));
    ANumeroCree = 9;
  }
  IPtr<IResultat> AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                                       bool APourConstructionBaseExemple, bool AForcer) override {
    Appels.push_back("ParametresAnnee.AffecterPremiereDate " + std::to_string(APremiereDate == EncodeDate(2026, 8, 31)) +
                     std::to_string(AffecterDerniereDate) + std::to_string(AForcerAnneeScolaire) +
                     std::to_string(APourConstructionBaseExemple) + std::to_string(AForcer));
    return Resultat;
  }
  void Creer(const Chaine&, const Chaine&, uint32_t&) override {}
  void ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {
    Appels.push_back("InspecteurPedagogique.ModifierLoginCAS " + std::to_string(ANumero) + " " +
                     VersUtf8(ALoginCAS));
  }

  std::vector<std::string> Appels;
  IPtr<IResultat> Resultat;
  TypeInformationBase Information{};

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAutresServicesTT, IServiceAppreciation, IServiceLettreEnvoyee, IServiceInformationBase,
                              IServiceParametresAnnee, IServiceInspecteurPedagogique>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TraitementsTrvAutres : public TraitementsTrv {
 protected:
  void SetUp() override {
    TraitementsTrv::SetUp();
    for (const TGUID& guid : {IServiceAppreciation::IID, IServiceLettreEnvoyee::IID, IServiceInformationBase::IID,
                              IServiceParametresAnnee::IID, IServiceInspecteurPedagogique::IID})
      FListe.SetProxy(guid, static_cast<IServiceAppreciation*>(FAutres.get()));
  }
  IPtr<TAutresServicesTT> FAutres{new TAutresServicesTT()};
};

TEST_F(TraitementsTrvAutres, ToutesLesLettresEtLeResultat) {
  EXPECT_TRUE(TraitementsTrv_LettreEnvoyee::SupprimerToutes());
  FAutres->Resultat = NouvelleErreur(u"refus");
  EXPECT_FALSE(TraitementsTrv_LettreEnvoyee::SupprimerToutes());
  EXPECT_FALSE(TraitementsTrv_Appreciation::SupprimerTableau({1, 2}));
  EXPECT_TRUE(TraitementsTrv_Appreciation::SupprimerTableau({}));
  EXPECT_EQ(FAutres->Appels, (std::vector<std::string>{"LettreEnvoyee.SupprimerToutes 1",
                                                        "LettreEnvoyee.SupprimerToutes 1",
                                                        "Appreciation.SupprimerTableau 2 1"}));
}

TEST_F(TraitementsTrvAutres, InformationAvecVersion) {
  TypeVersion version;
  version.Numeros = {21, 3, 7, 2, 9};
  version.NomApplication = u"VIRAMEL";
  EXPECT_TRUE(TraitementsTrv_InformationBase::CreerAvecVersion(static_cast<TypeInfoBaseOperation>(2), version));
  EXPECT_EQ(FAutres->Appels, (std::vector<std::string>{"InformationBase.CreerSurModele 0"}));
  const TypeInformationBase& information = FAutres->Information;
  EXPECT_EQ(information.Operation, static_cast<TypeInfoBaseOperation>(2));
  EXPECT_EQ(information.ResultatOperation, static_cast<TypeInfoBaseResultatOperation>(0));
  EXPECT_EQ(information.ComplementInfo, u"");
  EXPECT_EQ(information.BaseInfo.NomApplication, u"VIRAMEL");
  EXPECT_EQ(information.BaseInfo.NoVersion, 21u);
  EXPECT_EQ(information.BaseInfo.NoSousRelease, 2u);
}

TEST_F(TraitementsTrvAutres, PremiereDateSurLaBaseDonnee) {
  EXPECT_TRUE(TraitementsVlm_ParametresTemps::AffecterPremiereDate(0, EncodeDate(2026, 8, 31), true, false, true));
  // The date, the three flags in order, AForcer False.
  EXPECT_EQ(FAutres->Appels, (std::vector<std::string>{"ParametresAnnee.AffecterPremiereDate 11010"}));
  // A base number without base: no service, False.
  EXPECT_FALSE(TraitementsVlm_ParametresTemps::AffecterPremiereDate(7, EncodeDate(2026, 8, 31), true, false, true));
}

TEST_F(TraitementsTrvAutres, LoginEnHexadecimal) {
  TypeLoginCrypte login;
  login.FValeurCryptee[0] = 0xAB;
  login.FValeurCryptee[67] = 0x01;
  EXPECT_TRUE(TraitementsTrv_InspecteurPedagogique::ModifierLoginCAS(4, login));
  ASSERT_EQ(FAutres->Appels.size(), 1u);
  const std::string hexa = FAutres->Appels[0].substr(FAutres->Appels[0].rfind(' ') + 1);
  EXPECT_EQ(hexa.size(), 136u);
  EXPECT_EQ(hexa.substr(0, 4), "AB00");
  EXPECT_EQ(hexa.substr(132), "0001");
}

TEST_F(TraitementsTrv, MetaMatieresAfficheesDuNiveau) {
  const uint32_t niveau = FBase.Niveau(u"6e");
  const uint32_t autre = FBase.Niveau(u"5e");
  TypeMetaMatiere metaMatiere{};
  const uint32_t francais = CreerLigne(*FBase->XiMetaMatiere(), metaMatiere);
  const uint32_t anglais = CreerLigne(*FBase->XiMetaMatiere(), metaMatiere);
  const uint32_t latin = CreerLigne(*FBase->XiMetaMatiere(), metaMatiere);
  const auto relation = [&](uint32_t ANiveau, uint32_t AMetaMatiere, bool AAffiche, uint32_t AOrdre) {
    TypeRelationNiveauMetaMatiere r{};
    r.NumeroNiveau = ANiveau;
    r.NumeroMetaMatiere = AMetaMatiere;
    r.EstAffiche = Boolean(AAffiche);
    r.Ordre = AOrdre;
    CreerLigne(*FBase->XiRelationNiveauMetaMatiere(), r);
  };
  relation(niveau, anglais, true, 2);
  relation(niveau, latin, false, 1);
  relation(niveau, francais, true, 3);
  relation(autre, latin, true, 1);
  TypeEnsembleCardinal ensemble;
  ensemble.Ajouter(99);
  TraitementsTrv_RelationNiveauMetaMatiere::MetaMatieresAffichees(niveau, ensemble);
  TypeEnsembleCardinal attendu;
  for (uint32_t n : {99u, anglais, francais}) attendu.Ajouter(n);
  EXPECT_TRUE(ensemble.EstEgal(attendu));
  // A level without relations leaves the set as it was.
  const uint32_t vide = FBase.Niveau(u"4e");
  TraitementsTrv_RelationNiveauMetaMatiere::MetaMatieresAffichees(vide, ensemble);
  EXPECT_TRUE(ensemble.EstEgal(attendu));
}

TEST(TraitementsVlmFichier, TexteVide) { EXPECT_EQ(TraitementsVlm_Fichier::TexteVide(u"quoi"), u""); }

// The operations of the new-year cleaning.

// The year's date by the exact label of a grading period.
TEST_F(TraitementsTrv, DateClotureVSDeLibelle) {
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  const struct {
    const char16_t* Libelle;
    int Genre;  // -1: no period kind
  } cas[] = {{u"Trimestre 1", 0}, {u"Trimestre 2", 1}, {u"Trimestre 3", 2}, {u"Semestre 1", 3},
             {u"Semestre 2", 4},  {u"Annuelle", 5},    {u"annuelle", -1},   {u"Trimestre 4", -1},
             {u" Annuelle", -1},  {u"", -1}};
  for (const auto& c : cas) {
    const TDateTime attendue =
        c.Genre < 0 ? 0 : annee.GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(c.Genre));
    EXPECT_EQ(VlmRelationPeriodeNotationClasse::DateClotureVSDeLibelle(c.Libelle), attendue) << VersUtf8(c.Libelle);
  }
  EXPECT_NE(VlmRelationPeriodeNotationClasse::DateClotureVSDeLibelle(u"Annuelle"), 0);
}

// Registered at start, the domain's operations reach the current base's
// services: single deletions, array deletions (one by one for a table that
// has none), refusals and missing services as False, empty arrays as no
// call; the extraction period is a plain store.
TEST_F(TraitementsTrv, OperationsEnregistrees) {
  FListe.SetProxy(IServiceStage::IID, static_cast<IServiceStage*>(FServices.get()));
  DeclarerOperationsNettoyage();
  const IPtr<IOperationsNettoyage> operations = GetExtensionTypee<IOperationsNettoyage>();
  ASSERT_TRUE(operations);
  EXPECT_TRUE(operations->Supprimer(TypeTableNettoyee::JourFerie, 5));
  EXPECT_TRUE(operations->SupprimerTableau(TypeTableNettoyee::Stage, {4, 2}));
  EXPECT_TRUE(operations->SupprimerTableau(TypeTableNettoyee::JourFerie, {7, 8}));
  EXPECT_TRUE(operations->SupprimerTableau(TypeTableNettoyee::Devoir, {}));
  FServices->Reponse = TypeReponseTT::Exception;
  EXPECT_FALSE(operations->Supprimer(TypeTableNettoyee::JourFerie, 9));
  EXPECT_EQ(FServices->Appels,
            (std::vector<std::string>{"JourFerie.Supprimer 5", "SupprimerTableau [4,2] 1", "JourFerie.Supprimer 7",
                                      "JourFerie.Supprimer 8", "JourFerie.Supprimer 9"}));
  // Services the list does not hold.
  EXPECT_FALSE(operations->Vider(TypeServiceVide::Communication));
  EXPECT_FALSE(operations->SupprimerTableau(TypeTableNettoyee::Cours, {1}));
  EXPECT_FALSE(operations->Supprimer(TypeTableNettoyee::StatsPageInternet, 1));
  EXPECT_FALSE(operations->ChangerAnneeScolaireEleves({1}, true, false, 0, 0));
  EXPECT_TRUE(operations->ChangerAnneeScolaireEleves({}, true, false, 0, 0));
  operations->AffecterPeriodeExtraction(46265, 46570);
  EXPECT_EQ(PeriodeExtraction().DateDebut, 46265);
  EXPECT_EQ(PeriodeExtraction().DateFin, 46570);
  EXPECT_EQ(operations->DateClotureVSDeLibelle(u"Annuelle"),
            VlmRelationPeriodeNotationClasse::DateClotureVSDeLibelle(u"Annuelle"));
  TSingletonDictionnaireExtensions::SupprimerExtension(IOperationsNettoyage::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructionHistorique::IID);
}

}  // namespace TraitementsTrvTest
