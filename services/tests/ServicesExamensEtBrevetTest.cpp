// The exams, the pupils' certificate data and their ECTS credits on a small
// school base. Exams: the deletion of a user exam detaches its classes and
// pupils and deletes its subject links (the classes', pupils' and links'
// services are recording doubles that write what they are asked), undone
// whole when a link cannot go; a protected built-in exam refuses change
// and deletion even unused, while a user's exam of a built-in origin is
// not protected. Certificate data: the pillar link cleared by 0 and checked
// otherwise, the one-field changes, the array change that goes past an
// absent row. ECTS: creation, change, deletion and its array form.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_ECTSEleve.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "services/interfaces/ServiceTrv_InfosBrevetEleve.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/marks/ImplServiceTrv_ECTSEleve.h"
#include "services/marks/ImplServiceTrv_ExamenScolaire.h"
#include "services/marks/ImplServiceTrv_InfosBrevetEleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_ECTSEleve.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

namespace ServicesExamensEtBrevetTest {

using DoublesServicesEssai::Methode;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

uint32_t Numero(void* const* A, int32_t AIndice) { return *static_cast<const uint32_t*>(A[AIndice]); }

// ---------------------------------------------------------------- exams

class Examens : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceExamenScolaire>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceExamenScolaire>(B.Liste());
    D.Simuler(DescriptionServiceClasse, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceClasse, ASlot, u"ModifierExamenScolaire")) return;
      const uint32_t examen = Numero(A, 1);
      Changer(*Base().XiClasse(), Numero(A, 0), [&](TypeClasse& C) { C.NumeroExamenScolaire = examen; });
    });
    D.Simuler(DescriptionServiceEleve, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceEleve, ASlot, u"ModifierExamenScolaire")) return;
      const uint32_t examen = Numero(A, 1);
      Changer(*Base().XiEleve(), Numero(A, 0), [&](TypeEleve& E) { E.NumeroExamenScolaire = examen; });
    });
    D.Simuler(DescriptionServiceRelationExamenScolaireMetaMatiere, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceRelationExamenScolaireMetaMatiere, ASlot, u"Supprimer")) return;
      if (Numero(A, 0) == LienRefuse) throw Exception(u"lien refusé");
      Base().XiRelationExamenScolaireMetaMatiere()->Supprimer(Numero(A, 0));
    });
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiExamenScolaire& Xi() const { return *Base().XiExamenScolaire(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat(
        {&Xi(), Base().XiClasse(), Base().XiEleve(), Base().XiRelationExamenScolaireMetaMatiere()});
  }
  uint32_t Examen(TypeOrigineCreationExamenScolaire AOrigine, const Chaine& AAbreviation) {
    uint32_t numero = 0;
    S->Creer(AOrigine, AAbreviation, u"Court " + AAbreviation, u"Long " + AAbreviation, u"", numero);
    return numero;
  }
  // Two classes, ten pupils and three subject links of AExamen; a class, a
  // pupil and a link of AAutre.
  void Affecter(uint32_t AExamen, uint32_t AAutre) {
    const auto classe = [&](const Chaine& ANom, uint32_t AExamenClasse) {
      TypeClasse c{};
      c.Nom = ANom;
      c.NumeroExamenScolaire = AExamenClasse;
      return LigneBrute(*Base().XiClasse(), c);
    };
    const auto eleve = [&](const Chaine& ANom, uint32_t AExamenEleve) {
      const uint32_t numero = B.CreerEleve(ANom, 0);
      Changer(*Base().XiEleve(), numero, [&](TypeEleve& E) { E.NumeroExamenScolaire = AExamenEleve; });
      return numero;
    };
    const auto lien = [&](uint32_t AMeta, uint32_t AExamenLien) {
      TypeRelationExamenScolaireMetaMatiere r{};
      r.NumeroExamenScolaire = AExamenLien;
      r.NumeroMetaMatiere = AMeta;
      r.Ordre = AMeta;
      return LigneBrute(*Base().XiRelationExamenScolaireMetaMatiere(), r);
    };
    Classes = {classe(u"3A", AExamen), classe(u"3B", AExamen)};
    ClasseAutre = classe(u"3C", AAutre);
    for (int i = 0; i < 10; ++i) Eleves.push_back(eleve(u"ELEVE" + Chaine(1, char16_t(u'A' + i)), AExamen));
    EleveAutre = eleve(u"AUTRE", AAutre);
    Liens = {lien(1, AExamen), lien(2, AExamen), lien(3, AExamen)};
    LienAutre = lien(1, AAutre);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceExamenScolaire> S;
  std::vector<uint32_t> Classes, Eleves, Liens;
  uint32_t ClasseAutre = 0, EleveAutre = 0, LienAutre = 0, LienRefuse = 0;
};

TEST_F(Examens, CreationEtOrigine) {
  uint32_t numero = 0;
  S->Creer(OCES_Utilisateur, u"G", u"Générale", u"série générale", u"Latin", numero);
  const TypeExamenScolaire examen = Lire(Xi(), numero);
  EXPECT_EQ(examen.OrigineCreation, OCES_Utilisateur);
  EXPECT_EQ(examen.Abreviation, u"G");
  EXPECT_EQ(examen.LibelleCourt, u"Générale");
  EXPECT_EQ(examen.LibelleLong, u"série générale");
  EXPECT_EQ(examen.LibelleOption, u"Latin");
  // The code and long label pair is taken.
  const std::string avant = Etat();
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(S->Creer(OCES_Utilisateur, u"G", u"Autre", u"série générale", u"", double_));
  EXPECT_EQ(Etat(), avant);

  S->ModifierOrigineCreation(numero, OCES_Pre_BrevetST);
  EXPECT_EQ(Lire(Xi(), numero).OrigineCreation, OCES_Pre_BrevetST);
  EXPECT_THROW(S->ModifierOrigineCreation(numero + 10, OCES_Utilisateur), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierOrigineCreation(0, OCES_Utilisateur), EExceptionArticleInexistant);
}

TEST_F(Examens, ExamenUtilisateurDeDeuxClassesEtDixElevesSupprime) {
  const uint32_t examen = Examen(OCES_Utilisateur, u"G");
  const uint32_t autre = Examen(OCES_Utilisateur, u"P");
  Affecter(examen, autre);
  S->Supprimer(examen);
  EXPECT_FALSE(Xi().ArticleExiste(examen));
  for (const uint32_t c : Classes) EXPECT_EQ(Lire(*Base().XiClasse(), c).NumeroExamenScolaire, 0u) << c;
  for (const uint32_t e : Eleves) EXPECT_EQ(Lire(*Base().XiEleve(), e).NumeroExamenScolaire, 0u) << e;
  for (const uint32_t l : Liens) EXPECT_FALSE(Base().XiRelationExamenScolaireMetaMatiere()->ArticleExiste(l)) << l;
  // The other exam keeps its class, pupil and link.
  EXPECT_EQ(Lire(*Base().XiClasse(), ClasseAutre).NumeroExamenScolaire, autre);
  EXPECT_EQ(Lire(*Base().XiEleve(), EleveAutre).NumeroExamenScolaire, autre);
  EXPECT_TRUE(Base().XiRelationExamenScolaireMetaMatiere()->ArticleExiste(LienAutre));
  // Classes, then pupils, then links, one by one.
  std::vector<std::string> attendu;
  for (const uint32_t c : Classes)
    attendu.push_back("IServiceClasse.ModifierExamenScolaire(" + std::to_string(c) + ",0)");
  for (const uint32_t e : Eleves)
    attendu.push_back("IServiceEleve.ModifierExamenScolaire(" + std::to_string(e) + ",0)");
  for (const uint32_t l : Liens)
    attendu.push_back("IServiceRelationExamenScolaireMetaMatiere.Supprimer(" + std::to_string(l) + ")");
  EXPECT_EQ(D.Journal(), attendu);

  EXPECT_THROW(S->Supprimer(examen), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Examens, UnLienRefuseDefaitToutLaSuppression) {
  const uint32_t examen = Examen(OCES_Utilisateur, u"G");
  Affecter(examen, 0);
  LienRefuse = Liens[2];
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(examen); }), u"lien refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Examens, ExamenParDefautProtegeMemeInutilise) {
  const uint32_t protege = Examen(OCES_Pre_BrevetSCLV2_LATIN, u"C");
  Xi().AjouterArticleProtege(protege);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Supprimer(protege); }), cParDefaut);
  EXPECT_EQ(MessageDe([&] { S->ModifierOrigineCreation(protege, OCES_Utilisateur); }), cParDefaut);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);

  // A user's exam of a built-in origin is not protected.
  const uint32_t libre = Examen(OCES_Pre_BrevetST, u"T");
  S->ModifierOrigineCreation(libre, OCES_Pre_BrevetSTA);
  S->Supprimer(libre);
  EXPECT_FALSE(Xi().ArticleExiste(libre));

  // The array form: the protected one fails, the others go.
  const uint32_t a = Examen(OCES_Utilisateur, u"A");
  const uint32_t b = Examen(OCES_Utilisateur, u"B");
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, protege, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{protege});
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(Xi().ArticleExiste(protege));
  EXPECT_FALSE(Xi().ArticleExiste(b));
  EXPECT_EQ(S->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

// ---------------------------------------------------------------- certificate data

class InfosBrevet : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceInfosBrevetEleve>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceInfosBrevetEleve>(B.Liste());
    Eleve = B.CreerEleve(u"DUPONT", 0);
    Eleve2 = B.CreerEleve(u"DURAND", 0);
    TypePalier palier{};
    palier.Libelle = u"P3";
    Palier = LigneBrute(*Base().XiPalier(), palier);
    TypeRelationElevePilierDeCompetence pilier{};
    pilier.NumeroEleve = Eleve;
    pilier.NumeroPalier = Palier;
    Pilier = LigneBrute(*Base().XiRelationElevePilierDeCompetence(), pilier);
    TypeNiveauDAcquisition niveau{};
    niveau.Libelle = u"Acquis";
    niveau.Ordre = 2;
    Niveau = LigneBrute(*Base().XiNiveauDAcquisition(), niveau);
    TypeAvisChefDEtablissement avis{};
    avis.Libelle = u"Favorable";
    Avis = LigneBrute(*Base().XiAvisChefDEtablissement(), avis);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiInfosBrevetEleve& Xi() const { return *Base().XiInfosBrevetEleve(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }

  TBaseServicesEssai B;
  IPtr<IServiceInfosBrevetEleve> S;
  uint32_t Eleve = 0, Eleve2 = 0, Palier = 0, Pilier = 0, Niveau = 0, Avis = 0;
};

TEST_F(InfosBrevet, CreationEtChamps) {
  uint32_t infos = 0;
  S->Creer(Eleve, Palier, Pilier, infos);
  TypeInfosBrevetEleve lu = Lire(Xi(), infos);
  EXPECT_EQ(lu.NumeroEleve, Eleve);
  EXPECT_EQ(lu.NumeroPalier, Palier);
  EXPECT_EQ(lu.NumeroRelationElevePilier, Pilier);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, 0u);
  // One record of the pupil per level.
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(S->Creer(Eleve, Palier, 0, double_));
  TypeInfosBrevetEleve modele{};
  modele.NumeroEleve = Eleve2;
  modele.NumeroPalier = Palier;
  modele.EvaluationA2LangueRegionale = cEvaluationA2Absent;
  uint32_t infos2 = 0;
  S->CreerSurModele(modele, infos2);
  EXPECT_EQ(Lire(Xi(), infos2).EvaluationA2LangueRegionale, cEvaluationA2Absent);

  const TDateTime date = EncodeDate(2026, 6, 30);
  S->ModifierEvaluationA2LangueRegionale(infos, cEvaluationA2Validee);
  S->ModifierAvisChefDEtablissement(infos, Avis);
  S->ModifierNiveauDAcquisitionSocle(infos, Niveau);
  S->ModifierDateAttestationSocle(infos, date);
  lu = Lire(Xi(), infos);
  EXPECT_EQ(lu.EvaluationA2LangueRegionale, cEvaluationA2Validee);
  EXPECT_EQ(lu.NumeroAvisChefDEtablissement, Avis);
  EXPECT_EQ(lu.NumeroNiveauDAcquisitionSocle, Niveau);
  EXPECT_EQ(lu.DateAttestationSocle, date);

  // 0 clears the pillar link; a number of no pillar row is refused first.
  S->ModifierRelationElevePilier(infos, 0);
  EXPECT_EQ(Lire(Xi(), infos).NumeroRelationElevePilier, 0u);
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierRelationElevePilier(infos, Pilier + 50), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  S->ModifierRelationElevePilier(infos, Pilier);
  EXPECT_EQ(Lire(Xi(), infos).NumeroRelationElevePilier, Pilier);

  // Each change of an absent record.
  const uint32_t absent = infos2 + 10;
  const std::vector<std::function<void()>> changements = {
      [&] { S->ModifierRelationElevePilier(absent, 0); },
      [&] { S->ModifierEvaluationA2LangueRegionale(absent, 1); },
      [&] { S->ModifierAvisChefDEtablissement(absent, 0); },
      [&] { S->ModifierNiveauDAcquisitionSocle(absent, 0); },
      [&] { S->ModifierDateAttestationSocle(absent, date); },
      [&] { S->Supprimer(absent); },
      [&] { S->Supprimer(0); },
  };
  const std::string apres = Etat();
  for (size_t i = 0; i < changements.size(); ++i) EXPECT_EQ(MessageDe(changements[i]), u"Article inexistant") << i;
  EXPECT_EQ(Etat(), apres);

  S->Supprimer(infos2);
  EXPECT_FALSE(Xi().ArticleExiste(infos2));
  EXPECT_TRUE(Xi().ArticleExiste(infos));
}

TEST_F(InfosBrevet, ModificationsDUnTableauPassentUnAbsent) {
  uint32_t a = 0, b = 0;
  S->Creer(Eleve, Palier, 0, a);
  S->Creer(Eleve2, Palier, 0, b);
  const uint32_t absent = b + 10;
  const IPtr<IResultatOperationTableau> niveaux =
      Partiel(S->ModifierNiveauDAcquisitionSocleTableau({a, absent, b}, Niveau, OOT_ContinuerSiErreur));
  ASSERT_TRUE(niveaux);
  EXPECT_TRUE(niveaux->EstErreur());
  EXPECT_EQ(niveaux->NombreReussites(), 2);
  EXPECT_EQ(Numeros(niveaux->NumerosEnErreur()), std::vector<uint32_t>{absent});
  EXPECT_EQ(Lire(Xi(), a).NumeroNiveauDAcquisitionSocle, Niveau);
  EXPECT_EQ(Lire(Xi(), b).NumeroNiveauDAcquisitionSocle, Niveau);

  const TDateTime date = EncodeDate(2026, 7, 1);
  EXPECT_EQ(S->ModifierDateAttestationSocleTableau({a, b}, date, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Lire(Xi(), a).DateAttestationSocle, date);
  EXPECT_EQ(Lire(Xi(), b).DateAttestationSocle, date);
  // Stopped at the absent one: the first changed, the last not.
  EXPECT_THROW(S->ModifierDateAttestationSocleTableau({a, absent, b}, date + 1, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(Xi(), a).DateAttestationSocle, date + 1);
  EXPECT_EQ(Lire(Xi(), b).DateAttestationSocle, date);
}

// ---------------------------------------------------------------- ECTS

TEST(ECTSEleve, CreationModificationSuppression) {
  DeclarerServicesInterfaces();
  TBaseServicesEssai B;
  CreerService<TServiceECTSEleve>(B.Liste(), &B.Base(), B.NetBase());
  IPtr<IServiceECTSEleve> S = ServicesInvocables::Service<IServiceECTSEleve>(B.Liste());
  TXiECTSEleve& table = *B.Base().XiECTSEleve();
  const uint32_t eleve = B.CreerEleve(u"DUPONT", 0);
  TypeRelationPeriodeNotationService lien{};
  lien.NumeroService = 1;
  const uint32_t periode = LigneBrute(*B.Base().XiRelationPeriodeNotationService(), lien);
  lien.NumeroService = 2;
  const uint32_t periode2 = LigneBrute(*B.Base().XiRelationPeriodeNotationService(), lien);

  uint32_t a = 0, b = 0;
  S->Creer(eleve, periode, 6, a);
  S->Creer(eleve, periode2, 3, b);
  EXPECT_EQ(Lire(table, a).NumeroEleve, eleve);
  EXPECT_EQ(Lire(table, a).NumeroRelationPeriodeNotationService, periode);
  EXPECT_EQ(Lire(table, a).NbECTS, 6);
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(S->Creer(eleve, periode, 2, double_));
  S->Modifier(a, 4);
  EXPECT_EQ(Lire(table, a).NbECTS, 4);
  EXPECT_EQ(MessageDe([&] { S->Modifier(b + 10, 1); }), u"Article inexistant");
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);

  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, b + 10, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b + 10});
  EXPECT_EQ(table.NbArticles(), 0u);
  S.reset();
}

}  // namespace ServicesExamensEtBrevetTest
