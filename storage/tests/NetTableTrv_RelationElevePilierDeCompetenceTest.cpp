#include "storage/marks/NetTableTrv_RelationElevePilierDeCompetence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_NiveauDAcquisition.h"
#include "services/interfaces/ServiceTrv_RelationEleveCompetence.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "storage/common/ConvertisseurEleveCompetenceAvantVlm12.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/marks/NetTableTrv_NiveauDAcquisition.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/marks/NetTableTrv_RelationEleveCompetence.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

namespace NetTableTrv_RelationElevePilierDeCompetenceTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void NetTableTrv_RelationElevePilierDeCompetenceDeclarer(TNetBase* ANetBase) {
  TInstanciateurTexteVlmAvant1200::Instancier(ANetBase);
  TInstanciateurNiveauDAcquisition::Instancier(ANetBase);
  TInstanciateurRelationElevePilierDeCompetence::Instancier(ANetBase);
  TInstanciateurRelationEleveCompetence::Instancier(ANetBase);
}

// Creates the built-in acquisition levels in the table.
class TServiceNiveauxRelationEleveEssai : public TObjetInterfacable, public IServiceNiveauDAcquisition {
 public:
  explicit TServiceNiveauxRelationEleveEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void CreerSurModele(TypeNiveauDAcquisition& ANiveau, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerLigne(*FBase->XiNiveauDAcquisition(), ANiveau);
  }
  void ModifierActifPour(uint32_t, TypeChoixValidationCompetence) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceNiveauxRelationEleveEssai, IServiceNiveauDAcquisition>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// Records the calls of the validations' service; ModifierNiveauDAcquisition
// changes the row, Creer makes one.
class TServiceValidationsEssai : public TObjetInterfacable, public IServiceRelationElevePilierDeCompetence {
 public:
  explicit TServiceValidationsEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t ANumeroService, uint32_t& ANumeroCree) override {
    TypeRelationElevePilierDeCompetence validation{};
    validation.NumeroEleve = ANumeroEleve;
    validation.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    validation.NumeroPalier = ANumeroPalier;
    validation.NumeroService = ANumeroService;
    ANumeroCree = CreerLigne(*FBase->XiRelationElevePilierDeCompetence(), validation);
  }
  void ModifierService(uint32_t ANumero, uint32_t AService) override {
    TypeRelationElevePilierDeCompetence validation{};
    ASSERT_TRUE(FBase->XiRelationElevePilierDeCompetence()->TryLireArticle(ANumero, validation));
    validation.NumeroService = AService;
    FBase->XiRelationElevePilierDeCompetence()->ModifierArticle(ANumero, validation);
  }
  void ModifierNiveauDAcquisition(uint32_t ANumero, uint32_t ANiveau) override {
    ++FNiveauxModifies;
    if (FEchec) throw Exception(u"refus");
    TypeRelationElevePilierDeCompetence validation{};
    ASSERT_TRUE(FBase->XiRelationElevePilierDeCompetence()->TryLireArticle(ANumero, validation));
    validation.NumeroNiveauDAcquisition = ANiveau;
    FBase->XiRelationElevePilierDeCompetence()->ModifierArticle(ANumero, validation);
  }
  int FNiveauxModifies = 0;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceValidationsEssai, IServiceRelationElevePilierDeCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// A base with one pupil, pillar, level, competence, teacher, acquisition
// level and pillar validation.
struct TRelationsElevesEssai {
  TRelationsElevesEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion)
      : Contexte(AProduit, CreerVersion(AVersion), NetTableTrv_RelationElevePilierDeCompetenceDeclarer) {
    TBaseXiTrv* base = Contexte.BaseXi.get();
    NumeroEleve = CreerLigne(*base->XiEleve(), Eleve);
    NumeroPilier = CreerLigne(*base->XiPilierDeCompetence(), Pilier);
    Palier.Code = u"P3";
    Palier.Libelle = u"Palier 3";
    Palier.Ordre = 3;
    NumeroPalier = CreerLigne(*base->XiPalier(), Palier);
    Niveau.Libelle = u"N";
    NumeroNiveau = CreerLigne(*base->XiNiveauDAcquisition(), Niveau);
    Professeur.Nom = u"P";
    NumeroProfesseur = CreerLigne(*base->XiProfesseur(), Professeur);
    Validation.NumeroEleve = NumeroEleve;
    Validation.NumeroPilierDeCompetence = NumeroPilier;
    Validation.NumeroPalier = NumeroPalier;
    NumeroValidation = CreerLigne(*base->XiRelationElevePilierDeCompetence(), Validation);
    Competence.Libelle = u"C";
    NumeroCompetence = CreerLigne(*base->XiCompetence(), Competence);
    Service = new TServiceNiveauxRelationEleveEssai(base);
    IServiceNiveauDAcquisition& niveaux = *Service;
    IInterface& proxy = niveaux;
    Services.RecenserProxy(IServiceNiveauDAcquisition::IID, &proxy);
    Validations = new TServiceValidationsEssai(base);
    Services.RecenserProxy(IServiceRelationElevePilierDeCompetence::IID,
                           &static_cast<IServiceRelationElevePilierDeCompetence&>(*Validations));
    base->SetServices(&Services);
  }
  ~TRelationsElevesEssai() { Contexte.BaseXi->SetServices(nullptr); }

  TContexteMatieresEssai Contexte;
  TypeEleve Eleve{};
  TypePilierDeCompetence Pilier{};
  TypePalier Palier{};
  TypeNiveauDAcquisition Niveau{};
  TypeProfesseur Professeur{};
  TypeRelationElevePilierDeCompetence Validation{};
  TypeCompetence Competence{};
  uint32_t NumeroEleve = 0, NumeroPilier = 0, NumeroPalier = 0, NumeroNiveau = 0, NumeroProfesseur = 0,
           NumeroValidation = 0, NumeroCompetence = 0;
  TListeProxiesServicesInvocables Services;
  TServiceNiveauxRelationEleveEssai* Service = nullptr;
  TServiceValidationsEssai* Validations = nullptr;
};

// Records what the evaluations' service is asked.
class TServiceEvaluationsEssai : public TObjetInterfacable, public IServiceRelationEleveCompetence {
 public:
  TServiceEvaluationsEssai() : TObjetInterfacable(true) {}
  void ModifierNiveauDAcquisition(uint32_t ANumero, uint32_t ANiveau) override {
    FNiveaux.push_back({ANumero, ANiveau});
    if (FEchec) throw Exception(u"refus");
  }
  void ModifierDateEvaluation(uint32_t ANumero, TDateTime ADate) override { FDates.push_back({ANumero, ADate}); }
  std::vector<std::pair<uint32_t, uint32_t>> FNiveaux;
  std::vector<std::pair<uint32_t, TDateTime>> FDates;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEvaluationsEssai, IServiceRelationEleveCompetence>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The old pillar 0x50 of a grades base below 12 stands for the fixture's
// pillar at its level.
void NetTableTrv_RelationElevePilierAnciensPiliers(TRelationsElevesEssai& AEssai) {
  TNetXi* netXi = AEssai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE");
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateur(netXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers,
                                                         new TConvertisseurPilier(AEssai.Contexte.BaseXi.get())));
  auto* piliers = dynamic_cast<TConvertisseurPilier*>(
      ConvertisseursNetXiTrv::Convertisseur(netXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers));
  ASSERT_NE(piliers, nullptr);
  piliers->AjouterNouvelleCle(0x50, AEssai.Pilier.Ident, AEssai.Palier.Ident);
}

}  // namespace

TEST(NetTableTrv_RelationElevePilierDeCompetence, ClassesSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Validations;
    const char* Evaluations;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {9}, "nil", "nil"},
      {PMK_VIRAMEL, {10, 2}, "TNetRelationElevePilierDeCompetenceVLMAvant11_0_0",
       "TNetRelationEleveCompetenceVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, "TNetRelationElevePilierDeCompetenceVLMAvant12_0_0",
       "TNetRelationEleveCompetenceVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12, 0}, "TNetRelationElevePilierDeCompetenceAvantTarvik",
       "TNetRelationEleveCompetenceAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetRelationElevePilierDeCompetenceAvantTarvik",
       "TNetRelationEleveCompetenceAvantTarvik"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRelationElevePilierDeCompetence", "TNetRelationEleveCompetence"},
      {PMK_QEL, {19}, "nil", "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetRelationElevePilierDeCompetence", "TNetRelationEleveCompetence"},
      {PMK_TARVIK, {15}, "nil", "nil"},
      {PMK_TARVIK, {21}, "TNetRelationElevePilierDeCompetence", "TNetRelationEleveCompetence"},
  };
  for (const Cas& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version),
                                    NetTableTrv_RelationElevePilierDeCompetenceDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONELEVEPILIERDECOMPETENCE"), c.Validations) << c.Validations;
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONELEVECOMPETENCE"), c.Evaluations) << c.Evaluations;
  }
}

TEST(NetTableTrv_RelationElevePilierDeCompetence, ValidationCouranteEcriteEtRelue) {
  TRelationsElevesEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationElevePilierDeCompetence validation{};
  validation.Ident = 0x21;
  validation.NumeroEleve = essai.NumeroEleve;
  validation.NumeroPilierDeCompetence = essai.NumeroPilier;
  validation.NumeroPalier = essai.NumeroPalier;
  validation.NumeroNiveauDAcquisition = essai.NumeroNiveau;
  validation.Observation = u"O";
  validation.Date = 2.0;
  const std::string hex = essai.Contexte.Ecrire(u"RELATIONELEVEPILIERDECOMPETENCE", &validation);
  EXPECT_EQ(hex, "21000000" + HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Pilier.Ident) +
                     HexCardinal(essai.Palier.Ident) + "00000000" + HexCardinal(essai.Niveau.Ident) +
                     "01000000"
                     "4F"
                     "0000000000000040");
  TypeRelationElevePilierDeCompetence lu{};
  essai.Contexte.Lire(u"RELATIONELEVEPILIERDECOMPETENCE", hex, &lu);
  EXPECT_EQ(lu.Ident, 0x21u);
  EXPECT_EQ(lu.NumeroEleve, essai.NumeroEleve);
  EXPECT_EQ(lu.NumeroPilierDeCompetence, essai.NumeroPilier);
  EXPECT_EQ(lu.NumeroPalier, essai.NumeroPalier);
  EXPECT_EQ(lu.NumeroService, 0u);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, essai.NumeroNiveau);
  EXPECT_EQ(lu.Observation, u"O");
  EXPECT_EQ(lu.Date, 2.0);
  // The pupil is required: an unknown one is reported.
  EXPECT_THROW(essai.Contexte.Lire(u"RELATIONELEVEPILIERDECOMPETENCE", "21000000" "77770000" + hex.substr(16), &lu),
               Exception);
}

TEST(NetTableTrv_RelationElevePilierDeCompetence, ValidationAvantVingtNiveauDuTypeEvaluation) {
  TRelationsElevesEssai essai(PMK_VIRAMEL, {19});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  auto* net = dynamic_cast<TNetRelationElevePilierDeCompetenceAvantTarvik*>(
      essai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE"));
  ASSERT_NE(net, nullptr);
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  const uint32_t acquis = base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_Acquis);
  ASSERT_NE(acquis, 0u);
  const std::string debut = "22000000" + HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Pilier.Ident) +
                            HexCardinal(essai.Palier.Ident) + "00000000";
  TypeRelationElevePilierDeCompetence lu{};
  // Only the low byte of the evaluation counts.
  essai.Contexte.Lire(u"RELATIONELEVEPILIERDECOMPETENCE", debut + "01FFFF00" "00000000" "0000000000000840", &lu);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, acquis);
  EXPECT_EQ(lu.Observation, u"");
  EXPECT_EQ(lu.Date, 3.0);
  // Several values: no level.
  essai.Contexte.Lire(u"RELATIONELEVEPILIERDECOMPETENCE", debut + "08000000" "00000000" "0000000000000000", &lu);
  EXPECT_EQ(lu.NumeroNiveauDAcquisition, 0u);
  // Only the current record is written.
  EXPECT_ANY_THROW(essai.Contexte.Ecrire(u"RELATIONELEVEPILIERDECOMPETENCE", &lu));
}

TEST(NetTableTrv_RelationElevePilierDeCompetence, ValidationsAvantDouzeFusionnees) {
  EXPECT_EQ(VersUtf8(GUIDToString(IServiceRelationElevePilierDeCompetence::IID)),
            "{1851F5E9-3102-4322-BED1-89C3B71EFADB}");
  EXPECT_EQ(VersUtf8(GUIDToString(IServiceRelationEleveCompetence::IID)), "{F6490704-911A-4759-8785-02A41875EBB1}");
  TRelationsElevesEssai essai(PMK_VIRAMEL, {11, 5});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  NetTableTrv_RelationElevePilierAnciensPiliers(essai);
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue, 45100.0);
  TNetXi* netXi = essai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE");
  IPtr<IResultat> erreur;
  netXi->AvantLecture(erreur);
  const uint32_t acquis = base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_Acquis);
  const uint32_t nonAcquis = base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_NonAcquis);
  ASSERT_TRUE(acquis != 0 && nonAcquis != 0);
  auto* textes = static_cast<TXiTexteVlmAvant1200*>(base->GetTable(TXiTexteVlmAvant1200::StaticClass()));
  ASSERT_NE(textes, nullptr);
  TypeTexteVlmAvant1200 texte{};
  texte.Chaine = u"Bien";
  CreerLigne(*textes, texte);
  TypeEleve autre{};
  autre.Nom = u"Autre";
  const uint32_t numeroAutre = CreerLigne(*base->XiEleve(), autre);
  ASSERT_NE(numeroAutre, 0u);
  // Stored: ident, pupil, old pillar 0x50, no service, kind, observation.
  auto enregistrement = [](uint32_t AIdent, uint32_t AEleve, const char* AType, uint32_t AObservation) {
    return "41725469" + HexCardinal(AIdent) + HexCardinal(AEleve) + "50000000" "00000000" + AType +
           HexCardinal(AObservation);
  };
  essai.Contexte.LireArticle(u"RELATIONELEVEPILIERDECOMPETENCE", enregistrement(0x31, autre.Ident, "02", texte.Ident),
                             erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  TXiRelationElevePilierDeCompetence* validations = base->XiRelationElevePilierDeCompetence();
  const uint32_t premiere = validations->NumeroRelation(numeroAutre, essai.NumeroPilier, essai.NumeroPalier, 0);
  ASSERT_NE(premiere, 0u);
  TypeRelationElevePilierDeCompetence lue{};
  ASSERT_TRUE(validations->TryLireArticle(premiere, lue));
  EXPECT_EQ(lue.Ident, 0x31u);
  EXPECT_EQ(lue.Observation, u"Bien");
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, nonAcquis);
  EXPECT_EQ(lue.Date, 0.0);
  // The same pupil, pillar, level and service again: merged into the first,
  // which takes the acquired level; nothing is reported.
  const uint32_t avant = validations->NbArticles();
  essai.Contexte.LireArticle(u"RELATIONELEVEPILIERDECOMPETENCE", enregistrement(0x32, autre.Ident, "01", 0), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  EXPECT_EQ(validations->NbArticles(), avant);
  EXPECT_EQ(essai.Validations->FNiveauxModifies, 1);
  ASSERT_TRUE(validations->TryLireArticle(premiere, lue));
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, acquis);
  using ConvertisseursNetXiTrv::Translater;
  const Chaine nom = NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier;
  EXPECT_EQ(Translater(netXi, nom, 0x31), 0x31u);
  EXPECT_EQ(Translater(netXi, nom, 0x32), 0x31u);
  // A not-acquired duplicate leaves the level alone, even when the service
  // fails; an acquired level of a new key is dated from the end of the year.
  essai.Validations->FEchec = true;
  essai.Contexte.LireArticle(u"RELATIONELEVEPILIERDECOMPETENCE", enregistrement(0x33, autre.Ident, "08", 0), erreur);
  EXPECT_EQ(essai.Validations->FNiveauxModifies, 1);
  EXPECT_EQ(Translater(netXi, nom, 0x33), 0x31u);
  essai.Contexte.LireArticle(u"RELATIONELEVEPILIERDECOMPETENCE", enregistrement(0x34, essai.Eleve.Ident, "01", 0),
                             erreur);
  EXPECT_EQ(essai.Validations->FNiveauxModifies, 2);
  EXPECT_EQ(Translater(netXi, nom, 0x34), essai.Validation.Ident);
  // An old pillar the translator does not know: both references reported.
  essai.Contexte.LireArticle(u"RELATIONELEVEPILIERDECOMPETENCE",
                             "41725469" "35000000" + HexCardinal(essai.Eleve.Ident) + "51000000" "00000000" "07" +
                                 HexCardinal(0),
                             erreur);
  const std::string messages = MessagesErreur(erreur);
  EXPECT_NE(messages.find("TXiPilierDeCompetence"), std::string::npos) << messages;
  EXPECT_NE(messages.find("TXiPalier"), std::string::npos) << messages;
  // Only the current record is written.
  EXPECT_ANY_THROW(essai.Contexte.Ecrire(u"RELATIONELEVEPILIERDECOMPETENCE", &lue));
}

TEST(NetTableTrv_RelationElevePilierDeCompetence, ValidationAvantOnzeBrute) {
  TRelationsElevesEssai essai(PMK_VIRAMEL, {10, 2});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  NetTableTrv_RelationElevePilierAnciensPiliers(essai);
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue, 45100.0);
  TNetXi* netXi = essai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE");
  IPtr<IResultat> erreur;
  netXi->AvantLecture(erreur);
  TypeEleve autre{};
  autre.Nom = u"Autre";
  const uint32_t numeroAutre = CreerLigne(*base->XiEleve(), autre);
  ASSERT_NE(numeroAutre, 0u);
  // No row marker; three padding bytes after the kind.
  essai.Contexte.LireArticle(
      u"RELATIONELEVEPILIERDECOMPETENCE",
      "36000000" + HexCardinal(autre.Ident) + "50000000" "00000000" "01" "AABBCC" "00000000", erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  const uint32_t numero =
      base->XiRelationElevePilierDeCompetence()->NumeroRelation(numeroAutre, essai.NumeroPilier, essai.NumeroPalier, 0);
  TypeRelationElevePilierDeCompetence lue{};
  ASSERT_TRUE(base->XiRelationElevePilierDeCompetence()->TryLireArticle(numero, lue));
  EXPECT_EQ(lue.Ident, 0x36u);
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_Acquis));
  EXPECT_EQ(lue.Date, 45100.0);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(
                netXi, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier, 0x36),
            0x36u);
}

TEST(NetTableTrv_RelationEleveCompetence, EvaluationCouranteEcriteEtRelue) {
  TRelationsElevesEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeRelationEleveCompetence evaluation{};
  evaluation.Ident = 0x31;
  evaluation.NumeroEleve = essai.NumeroEleve;
  evaluation.NumeroCompetence = essai.NumeroCompetence;
  evaluation.NumeroRelationElevePilier = essai.NumeroValidation;
  evaluation.NumeroNiveauDAcquisition = essai.NumeroNiveau;
  evaluation.DateEvaluation = 2.0;
  evaluation.Importee = true;
  evaluation.GenreIndividu = tGI_Professeur;
  evaluation.NumeroIndividu = essai.NumeroProfesseur;
  const std::string hex = essai.Contexte.Ecrire(u"RELATIONELEVECOMPETENCE", &evaluation);
  EXPECT_EQ(hex, "31000000" + HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Competence.Ident) +
                     HexCardinal(essai.Validation.Ident) + HexCardinal(essai.Niveau.Ident) +
                     "0000000000000040" "01" "03" + HexCardinal(essai.Professeur.Ident));
  TypeRelationEleveCompetence lue{};
  essai.Contexte.Lire(u"RELATIONELEVECOMPETENCE", hex, &lue);
  EXPECT_EQ(lue.NumeroRelationElevePilier, essai.NumeroValidation);
  EXPECT_EQ(lue.NumeroIndividu, essai.NumeroProfesseur);
  EXPECT_EQ(lue.GenreIndividu, tGI_Professeur);
  // A whole row of the base file: row marker first.
  const uint32_t avant = essai.Contexte.BaseXi->XiRelationEleveCompetence()->NbArticles();
  IPtr<IResultat> erreur;
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", "41725469" + hex, erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  EXPECT_EQ(essai.Contexte.BaseXi->XiRelationEleveCompetence()->NbArticles(), avant + 1);
  // An inspector is no evaluator: reported, read without one.
  const std::string inspecteur = hex.substr(0, 58) + "01" + hex.substr(60);
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", "41725469" + inspecteur, erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Individu inexistant"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_RelationEleveCompetence, EvaluationsParPeriodeAvantDouze) {
  TRelationsElevesEssai essai(PMK_VIRAMEL, {11, 5});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  base->ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue, 45100.0);
  auto* evaluationsService = new TServiceEvaluationsEssai();
  essai.Services.RecenserProxy(IServiceRelationEleveCompetence::IID,
                               &static_cast<IServiceRelationEleveCompetence&>(*evaluationsService));
  TNetXi* netXi = essai.Contexte.NetXi(u"RELATIONELEVECOMPETENCE");
  IPtr<IResultat> erreur;
  netXi->AvantLecture(erreur);
  const uint32_t acquis = base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_Acquis);
  // The stored validation 0x32 was merged into the fixture's validation.
  ConvertisseursNetXiTrv::AjouterTranslation(
      netXi, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier, 0x32,
      essai.Validation.Ident);
  auto enregistrement = [&](uint32_t AIdent, const std::string& APeriode, const char* AType) {
    return "41725469" + HexCardinal(AIdent) + HexCardinal(essai.Eleve.Ident) + HexCardinal(essai.Competence.Ident) +
           "32000000" + APeriode + HexCardinal(essai.Professeur.Ident) + AType + "01" "77777777" +
           "0000000000000000" "99999999" "01";
  };
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", enregistrement(0x41, "00000000", "01"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  TXiRelationEleveCompetence* evaluations = base->XiRelationEleveCompetence();
  const uint32_t numero = evaluations->NumeroRelation(essai.NumeroEleve, essai.NumeroCompetence, essai.NumeroValidation);
  TypeRelationEleveCompetence lue{};
  ASSERT_TRUE(evaluations->TryLireArticle(numero, lue));
  EXPECT_EQ(lue.Ident, 0x41u);
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, acquis);
  EXPECT_TRUE(lue.Importee);
  EXPECT_EQ(lue.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(lue.NumeroIndividu, 0u);
  // A period evaluation of the same key: its data are collected, the
  // record is reported and dropped.
  TypePeriodeNotation periode{};
  CreerLigne(*base->XiPeriodeNotation(), periode);
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", enregistrement(0x42, HexCardinal(periode.Ident), "02"),
                             erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Conversion RelationEleveCompetence Avant V12 => doublon d'article possible"),
            std::string::npos)
      << MessagesErreur(erreur);
  EXPECT_EQ(evaluations->NbArticles(), 1u);
  // After the read, the evaluation without period wins: acquired, dated
  // from the end of the year.
  essai.Contexte.Base->GetDictionnaireConvertisseurs()->TraiterPostLecture();
  ASSERT_EQ(evaluationsService->FNiveaux.size(), 1u);
  EXPECT_EQ(evaluationsService->FNiveaux[0], (std::pair<uint32_t, uint32_t>{numero, acquis}));
  ASSERT_EQ(evaluationsService->FDates.size(), 1u);
  EXPECT_EQ(evaluationsService->FDates[0].second, 45100.0);
  // Only the current record is written.
  EXPECT_ANY_THROW(essai.Contexte.Ecrire(u"RELATIONELEVECOMPETENCE", &lue));
}

TEST(NetTableTrv_RelationEleveCompetence, EvaluationsAvantOnzeSansValidation) {
  TRelationsElevesEssai essai(PMK_VIRAMEL, {10, 2});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  // A competence of the fixture's pillar, one of the modern languages.
  TypeElementPilierDeCompetence element{};
  element.NumeroPilierDeCompetence = essai.NumeroPilier;
  const uint32_t numeroElement = CreerLigne(*base->XiElementPilierDeCompetence(), element);
  essai.Competence.NumeroElementPilierDeCompetence = numeroElement;
  base->XiCompetence()->ModifierArticle(essai.NumeroCompetence, essai.Competence);
  TypePilierDeCompetence langues{};
  langues.Code = cCodePilierLVE;
  langues.Ordre = 5;
  const uint32_t numeroLangues = CreerLigne(*base->XiPilierDeCompetence(), langues);
  ASSERT_NE(numeroLangues, 0u);
  TypeElementPilierDeCompetence elementLangues{};
  elementLangues.NumeroPilierDeCompetence = numeroLangues;
  const uint32_t numeroElementLangues = CreerLigne(*base->XiElementPilierDeCompetence(), elementLangues);
  TypeCompetence competenceLangues{};
  competenceLangues.NumeroElementPilierDeCompetence = numeroElementLangues;
  competenceLangues.Libelle = u"L";
  competenceLangues.IdCompetence = u"L1";
  const uint32_t numeroCompetenceLangues = CreerLigne(*base->XiCompetence(), competenceLangues);
  ASSERT_TRUE(numeroElementLangues != 0 && numeroCompetenceLangues != 0);
  TypeRelationElevePilierDeCompetence validationLangues{};
  validationLangues.NumeroEleve = essai.NumeroEleve;
  validationLangues.NumeroPilierDeCompetence = numeroLangues;
  validationLangues.NumeroPalier = essai.NumeroPalier;
  const uint32_t numeroValidationLangues =
      CreerLigne(*base->XiRelationElevePilierDeCompetence(), validationLangues);
  // The end of the oldest validations' read records each pupil's language
  // validation (the base is being converted from version 10).
  ASSERT_TRUE(essai.Contexte.Base->EstOperationEnCours(onb_ConversionDonnees));
  IPtr<IResultat> erreur;
  essai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE")->ApresLecture(erreur);
  EXPECT_EQ(NetTableTrv_RelationElevePilierDeCompetence::ValidationLVEDEleve(essai.NumeroEleve),
            numeroValidationLangues);
  TNetXi* netXi = essai.Contexte.NetXi(u"RELATIONELEVECOMPETENCE");
  netXi->AvantLecture(erreur);
  // Raw, aligned: kind TEC_ValMultiple gives no level.
  auto enregistrement = [&](uint32_t AIdent, uint32_t ACompetence, const char* AType) {
    return HexCardinal(AIdent) + HexCardinal(essai.Eleve.Ident) + HexCardinal(ACompetence) + "00000000" +
           HexCardinal(essai.Professeur.Ident) + AType + "000000" "01000000" "55555555" "0000000000000840" +
           "00000000" "00000000";
  };
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", enregistrement(0x51, essai.Competence.Ident, "08"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  essai.Contexte.LireArticle(u"RELATIONELEVECOMPETENCE", enregistrement(0x52, competenceLangues.Ident, "05"),
                             erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  TXiRelationEleveCompetence* evaluations = base->XiRelationEleveCompetence();
  TypeRelationEleveCompetence lue{};
  ASSERT_TRUE(evaluations->TryLireArticle(
      evaluations->NumeroRelation(essai.NumeroEleve, essai.NumeroCompetence, essai.NumeroValidation), lue));
  EXPECT_EQ(lue.Ident, 0x51u);
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, 0u);
  EXPECT_EQ(lue.DateEvaluation, 3.0);
  EXPECT_FALSE(lue.Importee);
  ASSERT_TRUE(evaluations->TryLireArticle(
      evaluations->NumeroRelation(essai.NumeroEleve, numeroCompetenceLangues, numeroValidationLangues), lue));
  EXPECT_EQ(lue.Ident, 0x52u);
  EXPECT_EQ(lue.NumeroNiveauDAcquisition, base->XiNiveauDAcquisition()->NumeroNiveauDOrigine(OCNDA_DebutAcquisition));
  // The next base opened forgets the language validations.
  TContexteMatieresEssai suivante(PMK_TARVIK, CreerVersion({21, 0, 0, 0}),
                                  NetTableTrv_RelationElevePilierDeCompetenceDeclarer);
  EXPECT_EQ(NetTableTrv_RelationElevePilierDeCompetence::ValidationLVEDEleve(essai.NumeroEleve), 0u);
}

TEST(NetTableTrv_RelationElevePilierDeCompetence, LanguesDUneBaseDix) {
  TRelationsElevesEssai essai(PMK_VIRAMEL, {10, 2});
  TBaseXiTrv* base = essai.Contexte.BaseXi.get();
  TypePilierDeCompetence langues{};
  langues.Code = cCodePilierLVE;
  langues.Ordre = 5;
  const uint32_t numeroLangues = CreerLigne(*base->XiPilierDeCompetence(), langues);
  ASSERT_NE(numeroLangues, 0u);
  TypeClasse classe{};
  classe.Nom = u"3A";
  const uint32_t numeroClasse = CreerLigne(*base->XiClasse(), classe);
  auto membre = [&](uint32_t AEleve) {
    TypeRelationRessourceEleve relation{};
    relation.NumeroEleve = AEleve;
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = numeroClasse;
    relation.DateDebut = base->ParametresAnnee()->GetPremiereDate();
    relation.DateFin = base->ParametresAnnee()->GetDerniereDate();
    CreerLigne(*base->XiRelationRessourceEleve(), relation);
  };
  auto service = [&](const Chaine& ALibelle) {
    TypeMatiere matiere{};
    matiere.Libelle = ALibelle;
    matiere.Code = ALibelle;
    TypeService ligne{};
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
    ligne.NumeroClasse = numeroClasse;
    return CreerLigne(*base->XiService(), ligne);
  };
  membre(essai.NumeroEleve);
  TypeEleve camarade{};
  camarade.Nom = u"Camarade";
  const uint32_t numeroCamarade = CreerLigne(*base->XiEleve(), camarade);
  ASSERT_NE(numeroCamarade, 0u);
  membre(numeroCamarade);
  const uint32_t anglais = service(u"Anglais");
  const uint32_t espagnol = service(u"Espagnol");
  // The pupil was validated once for the languages, without service; the
  // class is linked with the pillar.
  TypeRelationElevePilierDeCompetence validation{};
  validation.NumeroEleve = essai.NumeroEleve;
  validation.NumeroPilierDeCompetence = numeroLangues;
  validation.NumeroPalier = essai.NumeroPalier;
  const uint32_t sansService = CreerLigne(*base->XiRelationElevePilierDeCompetence(), validation);
  ASSERT_TRUE(anglais != 0 && espagnol != 0 && sansService != 0);
  TypeRelationClassePilierDeCompetence lien{};
  lien.NumeroClasse = numeroClasse;
  lien.NumeroPilierDeCompetence = numeroLangues;
  lien.NumeroPalier = essai.NumeroPalier;
  CreerLigne(*base->XiRelationClassePilierDeCompetence(), lien);
  IPtr<IResultat> erreur;
  essai.Contexte.NetXi(u"RELATIONELEVEPILIERDECOMPETENCE")->ApresLecture(erreur);
  TXiRelationElevePilierDeCompetence* validations = base->XiRelationElevePilierDeCompetence();
  // The validation without service took the first language service.
  EXPECT_EQ(validations->NumeroRelation(essai.NumeroEleve, numeroLangues, essai.NumeroPalier, anglais), sansService);
  EXPECT_NE(validations->NumeroRelation(essai.NumeroEleve, numeroLangues, essai.NumeroPalier, espagnol), 0u);
  EXPECT_EQ(validations->NumeroRelation(essai.NumeroEleve, numeroLangues, essai.NumeroPalier, 0), 0u);
  EXPECT_EQ(NetTableTrv_RelationElevePilierDeCompetence::ValidationLVEDEleve(essai.NumeroEleve), sansService);
  // A pupil of the class without any validation gets one per service.
  EXPECT_NE(validations->NumeroRelation(numeroCamarade, numeroLangues, essai.NumeroPalier, anglais), 0u);
  EXPECT_NE(validations->NumeroRelation(numeroCamarade, numeroLangues, essai.NumeroPalier, espagnol), 0u);
  EXPECT_EQ(NetTableTrv_RelationElevePilierDeCompetence::ValidationLVEDEleve(numeroCamarade), 0u);
}

}  // namespace NetTableTrv_RelationElevePilierDeCompetenceTest
