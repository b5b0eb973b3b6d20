// The level, stream and former-class services on a small school base whose
// other services are recording doubles (doing, where a test needs it, what
// the real ones promise to the rows): creations and changes, the deletion
// of a level in its order (what used the level kept without one, the rest
// deleted), its rollback at any step, the array of levels that lets only a
// result error be recorded, the deletion of a stream that clears its
// classes, and the former classes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/MessagesAvecDelai.h"
#include "link/ServicesBase.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AppreciationAnnuelle.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/ServiceTrv_EvaluationHistorique.h"
#include "services/interfaces/ServiceTrv_Filiere.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_Progression.h"
#include "services/interfaces/ServiceTrv_RelationNiveauMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationProfNiveau.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "services/interfaces/TypesServices.h"
#include "services/structure/ImplServiceTrv_ClasseHistorique.h"
#include "services/structure/ImplServiceTrv_Filiere.h"
#include "services/structure/ImplServiceTrv_Niveau.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

namespace ServicesNiveauxTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

const char16_t* const cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

// The base with the three services and every service they call as a
// double; an action, by method name, does the callee's work on the rows.
class Niveaux : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    MKMessagesAvecDelai::DefinirPause(std::chrono::milliseconds(0));
    for (const TDescriptionService* description : {
             &DescriptionServiceClasse,
             &DescriptionServiceGroupe,
             &DescriptionServiceRelationNiveauMetaMatiere,
             &DescriptionServiceRelationOrientationNiveau,
             &DescriptionServiceRelationNiveauPeriodeNotation,
             &DescriptionServiceAppreciationAnnuelle,
             &DescriptionServiceHistorique,
             &DescriptionServiceRelationProfMetaMatiere,
             &DescriptionServiceCoursPrevisionnel,
             &DescriptionServiceMEF,
             &DescriptionServiceStructurePRV,
             &DescriptionServiceRelationProfNiveau,
             &DescriptionServiceClassePrev,
             &DescriptionServiceEvaluationHistorique,
             &DescriptionServiceProgression,
         })
      D.Simuler(*description, [this, description](int32_t ASlot, void* const* AArguments) {
        const std::string nom =
            VersUtf8(Chaine(description->Nom)) + "." + VersUtf8(Chaine(description->Methodes[ASlot].Nom));
        const auto action = FActions.find(nom);
        if (action != FActions.end()) action->second(AArguments);
      });
    CreerService<TServiceNiveau>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceFiliere>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceClasseHistorique>(B.Liste(), &B.Base(), B.NetBase());
    ServiceNiveau = ServicesInvocables::Service<IServiceNiveau>(B.Liste());
    ServiceFiliere = ServicesInvocables::Service<IServiceFiliere>(B.Liste());
    ServiceHistorique = ServicesInvocables::Service<IServiceClasseHistorique>(B.Liste());
  }
  void TearDown() override {
    ServiceNiveau.reset();
    ServiceFiliere.reset();
    ServiceHistorique.reset();
  }

  void Agir(const std::string& AMethode, TAction AAction) { FActions[AMethode] = std::move(AAction); }
  // The array form sets the level (its second argument) of the rows of its
  // array, as the callee would.
  template <class T>
  void AgirNiveau(const std::string& AMethode, TXiClientServeur<T>* ATable) {
    Agir(AMethode, [ATable](void* const* A) {
      const uint32_t niveau = ArgumentService<uint32_t>(A, 2);
      for (const uint32_t numero : OuvertService<uint32_t>(A, 1))
        Changer(*ATable, numero, [&](T& ARecord) { ARecord.NumeroNiveau = niveau; });
    });
  }
  // The row of the first argument deleted, as the callee would.
  void AgirSuppression(const std::string& AMethode, TXiClientServeur_* ATable) {
    Agir(AMethode, [ATable](void* const* A) { ATable->Supprimer(ArgumentService<uint32_t>(A, 0)); });
  }
  // The rows of the array deleted.
  void AgirSuppressionTableau(const std::string& AMethode, TXiClientServeur_* ATable) {
    Agir(AMethode, [ATable](void* const* A) {
      for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) ATable->Supprimer(numero);
    });
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiNiveau& Xi() const { return *Base().XiNiveau(); }

  uint32_t CreerNiveau(const Chaine& ALibelle,
                       TypeOrigineCreationNiveau AOrigine = TypeOrigineCreationNiveau::OCN_Utilisateur) {
    const uint32_t numero = CreerLigne<TypeNiveau>(Xi(), [&](TypeNiveau& ANiveau) {
      ANiveau.Libelle = ALibelle;
      ANiveau.OrigineCreation = AOrigine;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t CreerFiliere(const Chaine& ALibelle, TypeOrigineCreationFiliere AOrigine = OCF_Utilisateur) {
    const uint32_t numero = CreerLigne<TypeFiliere>(*Base().XiFiliere(), [&](TypeFiliere& AFiliere) {
      AFiliere.LibelleCourt = ALibelle;
      AFiliere.OrigineCreation = AOrigine;
    });
    EXPECT_NE(numero, 0u);
    return numero;
  }
  uint32_t CreerClasse(const Chaine& ANom, uint32_t ANiveau, uint32_t AFiliere = 0) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroNiveau = ANiveau;
    classe.NumeroFiliere = AFiliere;
    const uint32_t numero = LigneBrute(*Base().XiClasse(), classe);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // The journal's lines from rank ADepuis on.
  V JournalDepuis(size_t ADepuis) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end());
  }
  // The 17 calls of the deletion of a level that nothing uses.
  static V CascadeVide() {
    return {"IServiceClasse.ModifierNiveauTableau([],0,0,0)",
            "IServiceGroupe.ModifierNiveauTableau([],0,0)",
            "IServiceRelationOrientationNiveau.SupprimerTableau([],0)",
            "IServiceCoursPrevisionnel.ModifierNiveauTableau([],0,0)",
            "IServiceMEF.ModifierNiveauTableau([],0,0)",
            "IServiceStructurePRV.ModifierNiveauTableau([],0,0)",
            "IServiceRelationProfNiveau.SupprimerTableau([],0)",
            "IServiceClassePrev.ModifierNiveauTableau([],0,0)",
            "IServiceEvaluationHistorique.SupprimerTableau([],0)",
            "IServiceProgression.SupprimerTableau([],1,0)"};
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceNiveau> ServiceNiveau;
  IPtr<IServiceFiliere> ServiceFiliere;
  IPtr<IServiceClasseHistorique> ServiceHistorique;

 private:
  std::map<std::string, TAction> FActions;
};

// ---- Levels: creations and changes

TEST_F(Niveaux, CreationsEtModifications) {
  uint32_t cree = 0;
  ServiceNiveau->Creer(u"BTS 1", cree);
  const TypeNiveau bts = Lire(Xi(), cree);
  TypeNiveau defaut;
  Xi().InitialiserArticle(defaut);
  EXPECT_EQ(bts.Libelle, u"BTS 1");
  EXPECT_EQ(bts.OrigineCreation, TypeOrigineCreationNiveau::OCN_Utilisateur);
  // The table's defaults: the family-request and decision options.
  EXPECT_EQ(bts.OptionsDemandeFamille, defaut.OptionsDemandeFamille);
  EXPECT_EQ(bts.OptionsDecisionOrientation, defaut.OptionsDecisionOrientation);

  // A record created as it is: no option.
  TypeNiveau modele{};
  modele.Libelle = u"BTS 2";
  modele.NombreMaxDemandeFamille = 3;
  uint32_t surModele = 0;
  ServiceNiveau->CreerSurModele(modele, surModele);
  const TypeNiveau bts2 = Lire(Xi(), surModele);
  EXPECT_EQ(bts2.Libelle, u"BTS 2");
  EXPECT_EQ(bts2.NombreMaxDemandeFamille, 3);
  EXPECT_EQ(bts2.OptionsDemandeFamille, TypeOptionsDemandeFamille());
  // A label already there is refused, nothing created.
  const uint32_t nombre = Xi().NbArticles();
  uint32_t refuse = 0;
  EXPECT_THROW(ServiceNiveau->Creer(u"bts 1", refuse), Exception);
  EXPECT_EQ(Xi().NbArticles(), nombre);

  // Modifier keeps the stored ident whatever the record carries; the
  // caller's record receives it.
  TypeNiveau remplacement = bts;
  remplacement.Ident = bts.Ident + 1000;
  remplacement.Libelle = u"BTS première année";
  remplacement.TexteInformatif = u"Texte";
  ServiceNiveau->Modifier(cree, remplacement);
  EXPECT_EQ(remplacement.Ident, bts.Ident);
  const TypeNiveau apres = Lire(Xi(), cree);
  EXPECT_EQ(apres.Ident, bts.Ident);
  EXPECT_EQ(apres.Libelle, u"BTS première année");
  EXPECT_EQ(apres.TexteInformatif, u"Texte");
  EXPECT_THROW(ServiceNiveau->Modifier(0, remplacement), EExceptionArticleInexistant);

  // The label of a built-in level may not change; its informative text may.
  const uint32_t sixieme = CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  EXPECT_EQ(MessageDe([&] { ServiceNiveau->ModifierLibelle(sixieme, u"Sixième"); }), cParDefaut);
  EXPECT_EQ(Lire(Xi(), sixieme).Libelle, u"6EME");
  ServiceNiveau->ModifierTexteInformatif(sixieme, u"Entrée au collège");
  ServiceNiveau->ModifierPublierTexteInformatif(sixieme, true);
  EXPECT_EQ(Lire(Xi(), sixieme).TexteInformatif, u"Entrée au collège");
  EXPECT_TRUE(Lire(Xi(), sixieme).PublierTexteInformatif);
  ServiceNiveau->ModifierLibelle(cree, u"BTS1");
  EXPECT_EQ(Lire(Xi(), cree).Libelle, u"BTS1");
  EXPECT_THROW(ServiceNiveau->ModifierTexteInformatif(9999, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceNiveau->ModifierLibelle(0, u"x"), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- Levels: deletion

TEST_F(Niveaux, SuppressionDansLOrdreGardeCeQuiUtilisaitLeNiveau) {
  TBaseXiTrv& b = Base();
  const uint32_t niveau = CreerNiveau(u"BTS");
  const uint32_t autre = CreerNiveau(u"CAP");
  const uint32_t classe = CreerClasse(u"BTS A", niveau);
  const uint32_t classeAutre = CreerClasse(u"CAP A", autre);
  TypeGroupe groupe{};
  groupe.NomQEL = u"BTS G";
  groupe.NumeroNiveau = niveau;
  const uint32_t g = LigneBrute(*b.XiGroupe(), groupe);
  // Two meta-subject links, the second first by rank.
  TypeRelationNiveauMetaMatiere meta{};
  meta.NumeroNiveau = niveau;
  meta.NumeroMetaMatiere = 1;
  meta.Ordre = 2;
  const uint32_t meta1 = LigneBrute(*b.XiRelationNiveauMetaMatiere(), meta);
  meta.NumeroMetaMatiere = 2;
  meta.Ordre = 1;
  const uint32_t meta2 = LigneBrute(*b.XiRelationNiveauMetaMatiere(), meta);
  TypeRelationOrientationNiveau orientation{};
  orientation.NumeroNiveau = niveau;
  const uint32_t o = LigneBrute(*b.XiRelationOrientationNiveau(), orientation);
  TypeRelationNiveauPeriodeNotation periode{};
  periode.NumeroNiveau = niveau;
  const uint32_t p = LigneBrute(*b.XiRelationNiveauPeriodeNotation(), periode);
  TypeAppreciationAnnuelle appreciation{};
  appreciation.NumeroNiveau = niveau;
  const uint32_t a = LigneBrute(*b.XiAppreciationAnnuelle(), appreciation);
  TypeHistorique historique{};
  historique.NumeroNiveau = niveau;
  const uint32_t h = LigneBrute(*b.XiHistorique(), historique);
  TypeRelationProfMetaMatiere profMeta{};
  profMeta.NumeroNiveau = niveau;
  const uint32_t pm = LigneBrute(*b.XiRelationProfMetaMatiere(), profMeta);
  TypeCoursPrevisionnel cours{};
  cours.NumeroNiveau = niveau;
  const uint32_t cp = LigneBrute(*b.XiCoursPrevisionnel(), cours);
  TypeMEF mef{};
  mef.Code = u"MEF";
  mef.NumeroNiveau = niveau;
  const uint32_t m = LigneBrute(*b.XiMEF(), mef);
  TypeStructurePRV structure{};
  structure.NumeroNiveau = niveau;
  const uint32_t s = LigneBrute(*b.XiStructurePRV(), structure);
  TypeRelationProfNiveau profNiveau{};
  profNiveau.NumeroNiveau = niveau;
  const uint32_t pn = LigneBrute(*b.XiRelationProfNiveau(), profNiveau);
  TypeClassePrev classePrev{};
  classePrev.Nom = u"BTS prev";
  classePrev.NumeroNiveau = niveau;
  const uint32_t cpv = LigneBrute(*b.XiClassePrev(), classePrev);
  TypeEvaluationHistorique evaluation{};
  evaluation.NumeroNiveau = niveau;
  const uint32_t e = LigneBrute(*b.XiEvaluationHistorique(), evaluation);
  TypeProgression progression{};
  progression.Titre = u"Progression";
  progression.NumeroNiveau = niveau;
  const uint32_t pr = LigneBrute(*b.XiProgression(), progression);
  for (const uint32_t numero : {g, meta1, meta2, o, p, a, h, pm, cp, m, s, pn, cpv, e, pr}) ASSERT_NE(numero, 0u);

  AgirNiveau("IServiceClasse.ModifierNiveauTableau", b.XiClasse());
  AgirNiveau("IServiceGroupe.ModifierNiveauTableau", b.XiGroupe());
  AgirSuppression("IServiceRelationNiveauMetaMatiere.Supprimer", b.XiRelationNiveauMetaMatiere());
  AgirSuppressionTableau("IServiceRelationOrientationNiveau.SupprimerTableau", b.XiRelationOrientationNiveau());
  AgirSuppression("IServiceRelationNiveauPeriodeNotation.Supprimer", b.XiRelationNiveauPeriodeNotation());
  AgirSuppression("IServiceAppreciationAnnuelle.Supprimer", b.XiAppreciationAnnuelle());
  AgirSuppression("IServiceHistorique.Supprimer", b.XiHistorique());
  AgirSuppression("IServiceRelationProfMetaMatiere.Supprimer", b.XiRelationProfMetaMatiere());
  AgirNiveau("IServiceCoursPrevisionnel.ModifierNiveauTableau", b.XiCoursPrevisionnel());
  AgirNiveau("IServiceMEF.ModifierNiveauTableau", b.XiMEF());
  AgirNiveau("IServiceStructurePRV.ModifierNiveauTableau", b.XiStructurePRV());
  AgirSuppressionTableau("IServiceRelationProfNiveau.SupprimerTableau", b.XiRelationProfNiveau());
  AgirNiveau("IServiceClassePrev.ModifierNiveauTableau", b.XiClassePrev());
  AgirSuppressionTableau("IServiceEvaluationHistorique.SupprimerTableau", b.XiEvaluationHistorique());
  AgirSuppressionTableau("IServiceProgression.SupprimerTableau", b.XiProgression());

  const V cascade = {
      "IServiceClasse.ModifierNiveauTableau([" + N(classe) + "],0,0,0)",
      "IServiceGroupe.ModifierNiveauTableau([" + N(g) + "],0,0)",
      "IServiceRelationNiveauMetaMatiere.Supprimer(" + N(meta2) + ")",
      "IServiceRelationNiveauMetaMatiere.Supprimer(" + N(meta1) + ")",
      "IServiceRelationOrientationNiveau.SupprimerTableau([" + N(o) + "],0)",
      "IServiceRelationNiveauPeriodeNotation.Supprimer(" + N(p) + ")",
      "IServiceAppreciationAnnuelle.Supprimer(" + N(a) + ")",
      "IServiceHistorique.Supprimer(" + N(h) + ")",
      "IServiceRelationProfMetaMatiere.Supprimer(" + N(pm) + ")",
      "IServiceCoursPrevisionnel.ModifierNiveauTableau([" + N(cp) + "],0,0)",
      "IServiceMEF.ModifierNiveauTableau([" + N(m) + "],0,0)",
      "IServiceStructurePRV.ModifierNiveauTableau([" + N(s) + "],0,0)",
      "IServiceRelationProfNiveau.SupprimerTableau([" + N(pn) + "],0)",
      "IServiceClassePrev.ModifierNiveauTableau([" + N(cpv) + "],0,0)",
      "IServiceEvaluationHistorique.SupprimerTableau([" + N(e) + "],0)",
      "IServiceProgression.SupprimerTableau([" + N(pr) + "],1,0)",
  };

  // A refusal at any step undoes every step before it and the level stays.
  const std::string etat = B.EtatComplet();
  for (const int32_t etape : {1, 3, 9, 16}) {
    const int32_t avant = D.NombreAppels();
    D.EchouerAuAppel(avant + etape, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { ServiceNiveau->Supprimer(niveau); }), u"refusé") << etape;
    EXPECT_EQ(B.EtatComplet(), etat) << etape;
    EXPECT_EQ(JournalDepuis(static_cast<size_t>(avant)), V(cascade.begin(), cascade.begin() + etape)) << etape;
  }
  D.EchouerAuAppel(0, {});

  const size_t avant = D.Journal().size();
  ServiceNiveau->Supprimer(niveau);
  EXPECT_EQ(JournalDepuis(avant), cascade);
  EXPECT_FALSE(Xi().ArticleExiste(niveau));
  // Classes, groups, forecast courses, modules, structures and forecast
  // classes stay, without a level; the other level's class keeps its own.
  EXPECT_EQ(Lire(*b.XiClasse(), classe).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(*b.XiClasse(), classeAutre).NumeroNiveau, autre);
  EXPECT_EQ(Lire(*b.XiGroupe(), g).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(*b.XiCoursPrevisionnel(), cp).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(*b.XiMEF(), m).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(*b.XiStructurePRV(), s).NumeroNiveau, 0u);
  EXPECT_EQ(Lire(*b.XiClassePrev(), cpv).NumeroNiveau, 0u);
  for (const uint32_t numero : {meta1, meta2}) EXPECT_FALSE(b.XiRelationNiveauMetaMatiere()->ArticleExiste(numero));
  EXPECT_FALSE(b.XiProgression()->ArticleExiste(pr));
}

TEST_F(Niveaux, SuppressionRefuseeAvantToutChangement) {
  const uint32_t sixieme = CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  const std::string etat = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { ServiceNiveau->Supprimer(sixieme); }), cParDefaut);
  EXPECT_THROW(ServiceNiveau->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(ServiceNiveau->Supprimer(9999), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_EQ(B.EtatComplet(), etat);

  // A row the cascade does not reach (a former class of the level) blocks
  // the final deletion: the cascade's changes are undone.
  const uint32_t niveau = CreerNiveau(u"BTS");
  const uint32_t classe = CreerClasse(u"BTS A", niveau);
  AgirNiveau("IServiceClasse.ModifierNiveauTableau", Base().XiClasse());
  TypeClasseHistorique ancienne{};
  ancienne.Nom = u"BTS Z";
  ancienne.NumeroNiveau = niveau;
  ASSERT_NE(LigneBrute(*Base().XiClasseHistorique(), ancienne), 0u);
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(ServiceNiveau->Supprimer(niveau), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Lire(*Base().XiClasse(), classe).NumeroNiveau, niveau);
}

TEST_F(Niveaux, TableauNeConsigneQueLesErreursDeResultat) {
  const uint32_t sixieme = CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Pre_6EME);
  const V vide = CascadeVide();
  const size_t parNiveau = vide.size();

  // A built-in level is refused by a result: recorded, the next one done.
  uint32_t a = CreerNiveau(u"A");
  uint32_t b = CreerNiveau(u"B");
  const IPtr<IResultat> resultat = ServiceNiveau->SupprimerTableau({a, sixieme, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{sixieme});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_EQ(D.Journal(), [&] {
    V deux = vide;
    deux.insert(deux.end(), vide.begin(), vide.end());
    return deux;
  }());

  // A result raised by the cascade is recorded too.
  a = CreerNiveau(u"A");
  b = CreerNiveau(u"B");
  D.EchouerAuAppel(D.NombreAppels() + 1,
                   [this] { TServicesBase::LeverResultatModificationImpossible(Base().XiClasse()); });
  const IPtr<IResultat> cascade = ServiceNiveau->SupprimerTableau({a, b}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(cascade));
  EXPECT_EQ(Numeros(Partiel(cascade)->NumerosEnErreur()), std::vector<uint32_t>{a});
  EXPECT_TRUE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));

  // Any other exception leaves at once, whatever the option: the levels
  // already deleted stay deleted, the later ones are not tried.
  struct Cas {
    TypeOptionOperationTableau Option;
    bool EchecDansLaCascade;
  };
  for (const Cas& c : {Cas{OOT_ContinuerSiErreur, false}, Cas{OOT_ContinuerSiErreurRetourSucces, false},
                       Cas{OOT_ContinuerSiErreur, true}}) {
    const uint32_t premier = CreerNiveau(u"P");
    const uint32_t dernier = CreerNiveau(u"D");
    const uint32_t milieu = c.EchecDansLaCascade ? CreerNiveau(u"M") : 9999;
    if (c.EchecDansLaCascade)
      D.EchouerAuAppel(D.NombreAppels() + static_cast<int32_t>(parNiveau) + 1, [] { throw Exception(u"refusé"); });
    const size_t avant = D.Journal().size();
    if (c.EchecDansLaCascade)
      EXPECT_EQ(MessageDe([&] { ServiceNiveau->SupprimerTableau({premier, milieu, dernier}, c.Option); }), u"refusé");
    else
      EXPECT_THROW(ServiceNiveau->SupprimerTableau({premier, milieu, dernier}, c.Option), EExceptionArticleInexistant);
    EXPECT_FALSE(Xi().ArticleExiste(premier));
    EXPECT_TRUE(Xi().ArticleExiste(dernier));
    if (c.EchecDansLaCascade) {
      EXPECT_TRUE(Xi().ArticleExiste(milieu));
    }
    EXPECT_EQ(D.Journal().size() - avant, parNiveau + (c.EchecDansLaCascade ? 1 : 0));
    ServiceNiveau->Supprimer(dernier);
    if (c.EchecDansLaCascade) ServiceNiveau->Supprimer(milieu);
  }

  // Under OOT_AnnulerSiErreur the first refusal raises the partial result.
  const uint32_t c = CreerNiveau(u"C");
  try {
    ServiceNiveau->SupprimerTableau({sixieme, c}, OOT_AnnulerSiErreur);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.GetResultat()->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(Numeros(Partiel(e.GetResultat())->NumerosEnErreur()), std::vector<uint32_t>{sixieme});
  }
  EXPECT_TRUE(Xi().ArticleExiste(c));
  // An empty array.
  EXPECT_FALSE(ServiceNiveau->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(ServiceNiveau->SupprimerTableau({}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(Partiel(ServiceNiveau->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces)));
}

// ---- Streams

TEST_F(Niveaux, FilieresCreationsEtModifications) {
  TXiFiliere& filieres = *Base().XiFiliere();
  uint32_t cree = 0;
  ServiceFiliere->Creer(TypeGenreFiliere::Lycee, u"BTS", u"Brevet de technicien supérieur", cree);
  const TypeFiliere bts = Lire(filieres, cree);
  EXPECT_EQ(bts.Genre, TypeGenreFiliere::Lycee);
  EXPECT_EQ(bts.LibelleCourt, u"BTS");
  EXPECT_EQ(bts.LibelleLong, u"Brevet de technicien supérieur");
  EXPECT_EQ(bts.OrigineCreation, OCF_Utilisateur);
  TypeFiliere modele{};
  modele.LibelleCourt = u"CAP";
  modele.Visible = true;
  uint32_t surModele = 0;
  ServiceFiliere->CreerSurModele(modele, surModele);
  EXPECT_TRUE(Lire(filieres, surModele).Visible);

  // Modifier keeps the stored ident.
  TypeFiliere remplacement = bts;
  remplacement.Ident = 4242;
  remplacement.LibelleLong = u"BTS";
  ServiceFiliere->Modifier(cree, remplacement);
  EXPECT_EQ(remplacement.Ident, bts.Ident);
  EXPECT_EQ(Lire(filieres, cree).Ident, bts.Ident);
  EXPECT_EQ(Lire(filieres, cree).LibelleLong, u"BTS");
  // A built-in stream may be neither replaced nor deleted.
  const uint32_t sixieme = CreerFiliere(u"6EME", OCF_Pre_College_6eme);
  TypeFiliere change = Lire(filieres, sixieme);
  change.LibelleLong = u"autre";
  EXPECT_EQ(MessageDe([&] { ServiceFiliere->Modifier(sixieme, change); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { ServiceFiliere->Supprimer(sixieme); }), cParDefaut);
  EXPECT_TRUE(filieres.ArticleExiste(sixieme));
  EXPECT_THROW(ServiceFiliere->Modifier(9999, change), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Niveaux, SuppressionDUneFiliereVideSesClasses) {
  const uint32_t filiere = CreerFiliere(u"BTS");
  const uint32_t autre = CreerFiliere(u"CAP");
  const uint32_t c1 = CreerClasse(u"BTS A", 0, filiere);
  const uint32_t c2 = CreerClasse(u"BTS B", 0, filiere);
  const uint32_t c3 = CreerClasse(u"CAP A", 0, autre);
  Agir("IServiceClasse.ModifierFiliere", [this](void* const* A) {
    const uint32_t valeur = ArgumentService<uint32_t>(A, 1);
    Changer(*Base().XiClasse(), ArgumentService<uint32_t>(A, 0), [&](TypeClasse& C) { C.NumeroFiliere = valeur; });
  });
  // A refusal at the second class undoes the first.
  const std::string etat = B.EtatComplet();
  D.EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { ServiceFiliere->Supprimer(filiere); }), u"refusé");
  EXPECT_EQ(B.EtatComplet(), etat);
  D.EchouerAuAppel(0, {});

  const size_t avant = D.Journal().size();
  ServiceFiliere->Supprimer(filiere);
  EXPECT_EQ(JournalDepuis(avant),
            (V{"IServiceClasse.ModifierFiliere(" + N(c1) + ",0)", "IServiceClasse.ModifierFiliere(" + N(c2) + ",0)"}));
  EXPECT_FALSE(Base().XiFiliere()->ArticleExiste(filiere));
  EXPECT_EQ(Lire(*Base().XiClasse(), c1).NumeroFiliere, 0u);
  EXPECT_EQ(Lire(*Base().XiClasse(), c2).NumeroFiliere, 0u);
  EXPECT_EQ(Lire(*Base().XiClasse(), c3).NumeroFiliere, autre);

  // The array form records every failure, a missing number included.
  const uint32_t sixieme = CreerFiliere(u"6EME", OCF_Pre_College_6eme);
  const IPtr<IResultat> resultat = ServiceFiliere->SupprimerTableau({sixieme, 9999, autre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (std::vector<uint32_t>{sixieme, 9999}));
  EXPECT_FALSE(Base().XiFiliere()->ArticleExiste(autre));
  EXPECT_EQ(Lire(*Base().XiClasse(), c3).NumeroFiliere, 0u);
}

// ---- Former classes

TEST_F(Niveaux, ClassesHistoriques) {
  TXiClasseHistorique& anciennes = *Base().XiClasseHistorique();
  const uint32_t niveau = CreerNiveau(u"BTS");
  uint32_t cree = 0;
  ServiceHistorique->Creer(u"3EME B", niveau, cree);
  EXPECT_EQ(Lire(anciennes, cree).Nom, u"3EME B");
  EXPECT_EQ(Lire(anciennes, cree).NumeroNiveau, niveau);
  uint32_t autre = 0;
  ServiceHistorique->Creer(u"4EME A", niveau, autre);
  // The name is unique without regard to case; the table requires a level
  // that exists.
  const uint32_t nombre = anciennes.NbArticles();
  uint32_t refuse = 0;
  EXPECT_THROW(ServiceHistorique->Creer(u"3eme b", niveau, refuse), Exception);
  EXPECT_THROW(ServiceHistorique->Creer(u"5EME", 9999, refuse), Exception);
  EXPECT_THROW(ServiceHistorique->Creer(u"5EME", 0, refuse), Exception);
  EXPECT_EQ(anciennes.NbArticles(), nombre);

  // A history row that names the former class keeps it.
  TypeHistorique historique{};
  historique.GenreClasseHistorique = CH_ClasseHistorique;
  historique.NumeroClasse = cree;
  const uint32_t h = LigneBrute(*Base().XiHistorique(), historique);
  ASSERT_NE(h, 0u);
  EXPECT_THROW(ServiceHistorique->Supprimer(cree), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(anciennes.ArticleExiste(cree));
  ASSERT_TRUE(Base().XiHistorique()->Supprimer(h));

  const IPtr<IResultat> resultat = ServiceHistorique->SupprimerTableau({cree, 9999, autre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{9999});
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(anciennes.ArticleExiste(cree));
  EXPECT_FALSE(anciennes.ArticleExiste(autre));
  EXPECT_THROW(ServiceHistorique->Supprimer(cree), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

}  // namespace ServicesNiveauxTest
