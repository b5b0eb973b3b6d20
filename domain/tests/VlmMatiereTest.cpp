#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmMatiere.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Exceptions.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/types/Type_Note.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace VlmMatiereTest {

using OutilsCurseur::NumeroCourant;

uint32_t MatiereEssai(TBaseCouranteEssai& B, const char16_t* ALibelle, const char16_t* ACode = u"") {
  TypeMatiere matiere{};
  matiere.Libelle = ALibelle;
  matiere.Code = ACode;
  return CreerLigne(*B->XiMatiere(), matiere);
}

TEST(TMatiere, MatiereVieScolaire) {
  const struct {
    const char* Nom;
    std::vector<const char16_t*> Libelles;
    const char* Cree;  // nullptr: found, nothing created
  } cas[] = {
      {"base en capitales", {u"MATHEMATIQUES", u"FRANCAIS", u"Anglais"}, "VIE SCOLAIRE"},
      {"base en minuscules", {u"Mathématiques", u"Français", u"ANGLAIS"}, "Vie Scolaire"},
      {"matiere existante", {u"Maths", u" vie scolaire "}, nullptr},
  };
  for (const auto& k : cas) {
    TBaseCouranteEssai B(0);
    TServicesDomaineEssai services(B.Base);
    uint32_t existante = 0;
    for (const char16_t* libelle : k.Libelles) existante = MatiereEssai(B, libelle);
    const uint32_t numero = TMatiere::ChercherOuCreerMatiereVieScolaire();
    if (k.Cree == nullptr) {
      EXPECT_EQ(numero, existante) << k.Nom;
      EXPECT_TRUE(services.Appels().empty()) << k.Nom;
      continue;
    }
    ASSERT_EQ(services.Appels().size(), 1u) << k.Nom;
    EXPECT_EQ(services.Appels()[0], std::string("Matiere.Creer ") + k.Cree + " VIESCOLAIRE 0 65535 1 1") << k.Nom;
    ASSERT_NE(numero, 0u) << k.Nom;
    TypeMatiere matiere;
    B->XiMatiere()->LireArticle(numero, matiere);
    EXPECT_TRUE(matiere.EstExtraite) << k.Nom;
  }
}

TEST(TMatiere, LibellesTolerants) {
  TBaseCouranteEssai B(0);
  const uint32_t histoireA = MatiereEssai(B, u"Histoire", u"A");
  MatiereEssai(B, u"Histoire", u"B");
  EXPECT_EQ(TMatiere::GetArticleNumero(u" HISTOIRE ", u"a"), histoireA);
  EXPECT_EQ(TMatiere::GetArticleNumero(u"Histoire", u"C"), 0u);
  EXPECT_TRUE(TMatiere::Existe(u"histoire", u"B"));
  // Two subjects share the label: one only.
  const TypeListeCardinal liste = TMatiere::ListeArticles(u"Histoire");
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.Element(0), histoireA);
  EXPECT_EQ(TMatiere::ListeArticles(u"Hist").Count(), 0);
  EXPECT_EQ(TMatiere::StrLibelleMatiere(histoireA, true), u"A - Histoire");
}

TEST(TRelationMatiereEleve, SeulementLAnneeDemandee) {
  TBaseCouranteEssai B(0);
  const uint32_t matiere = MatiereEssai(B, u"Latin");
  const uint32_t e1 = B.Eleve(u"Un"), e2 = B.Eleve(u"Deux");
  const auto relation = [&](uint32_t AEleve, TypeGenreAnnee AGenre) {
    TypeRelationMatiereEleve r{};
    r.NumeroMatiere = matiere;
    r.NumeroEleve = AEleve;
    r.GenreAnnee = AGenre;
    r.Ordre = 1;
    return CreerLigne(*B->XiRelationMatiereEleve(), r);
  };
  const uint32_t enCours = relation(e1, IA_EnCours);
  relation(e2, IA_Precedente);
  const TDynArray<uint32_t> relations =
      TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(IA_EnCours, matiere);
  EXPECT_EQ(std::vector<uint32_t>(relations.begin(), relations.end()), std::vector<uint32_t>{enCours});
}

TEST(TMetaMatiere, LibellesExacts) {
  TBaseCouranteEssai B(0);
  const auto meta = [&](const char16_t* ALibelle) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    return CreerLigne(*B->XiMetaMatiere(), m);
  };
  const uint32_t lv1 = meta(u"LV1"), minuscule = meta(u"lv1"), grec = meta(u"GREC");
  const uint32_t a2 = meta(u"Niveau A2 en langue régionale ");
  EXPECT_TRUE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(lv1));
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(minuscule));
  EXPECT_TRUE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(grec));
  EXPECT_FALSE(TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(0));
  EXPECT_TRUE(TMetaMatiere::EstNiveauA2LangueRegionale(a2));
  EXPECT_FALSE(TMetaMatiere::EstNiveauA2LangueRegionale(lv1));
  EXPECT_ANY_THROW(TMetaMatiere::EstNiveauA2LangueRegionale(a2 + 10));
}

TEST(TMetaMatiere, OrdresEnDoubleRepares) {
  TBaseCouranteEssai B(0, true);
  TServicesDomaineEssai services(B.Base);
  const auto meta = [&](const char16_t* ALibelle, uint32_t AOrdre) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    m.Ordre = AOrdre;
    return CreerLigne(*B->XiMetaMatiere(), m);
  };
  const uint32_t c = meta(u"CHIMIE", 3), a = meta(u"ANGLAIS", 3), b = meta(u"BIOLOGIE", 1);
  EXPECT_TRUE(TMetaMatiere::OrdresEnDouble());
  TNetBase* netBase = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  netBase->DebuterOperation(onb_ConversionDonnees);
  TMetaMatiere::ConvertirMetaMatieresApresChargement(Type_ProduitMorvaneKelsa::CreerVersion({12, 0, 0, 0}));
  netBase->TerminerOperation(onb_ConversionDonnees);
  const auto ordre = [&](uint32_t N) {
    TypeMetaMatiere m;
    B->XiMetaMatiere()->LireArticle(N, m);
    return m.Ordre;
  };
  EXPECT_EQ(ordre(a), 1u);
  EXPECT_EQ(ordre(b), 2u);
  EXPECT_EQ(ordre(c), 3u);
  EXPECT_FALSE(TMetaMatiere::OrdresEnDouble());
  EXPECT_TRUE(services.Appels().empty());
}

// Pupil E of class C follows meta-subject Ma through French (taught in C)
// and Latin (not taught in C); French also stands for meta-subject Mb.
struct TMetaEleveEssai {
  TMetaEleveEssai() : B(0) {
    Mb = Meta(u"B", 0x123456);
    Ma = Meta(u"A", 0x654321);
    Latin = Matiere(u"Latin", Ma);
    Francais = Matiere(u"français", Ma);
    Grec = Matiere(u"Grec", 0);
    C = B.Classe(u"6A");
    E = B.Eleve(u"Eleve");
    Autre = B.Eleve(u"Autre");
    B.Appartenance(TypeGenreRessource::Classe, C, E, EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
    B.Service(GS_Matiere, Francais, C, 0, B.Professeur(u"Dupont"), 0);
    RLatin = Relation(Ma, E, Latin);
    RFrancais = Relation(Ma, E, Francais);
    Relation(Mb, E, Francais);
    Relation(Ma, Autre, Grec);
  }
  uint32_t Meta(const char16_t* ALibelle, int32_t ACouleur) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    m.CouleurMeta = ACouleur;
    return CreerLigne(*B->XiMetaMatiere(), m);
  }
  uint32_t Matiere(const char16_t* ALibelle, uint32_t AMeta) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = AMeta;
    return CreerLigne(*B->XiMatiere(), m);
  }
  uint32_t Relation(uint32_t AMeta, uint32_t AEleve, uint32_t AMatiere) {
    TypeRelationMetaMatiereEleve r{};
    r.NumeroMetaMatiere = AMeta;
    r.NumeroEleve = AEleve;
    r.NumeroMatiere = AMatiere;
    return CreerLigne(*B->XiRelationMetaMatiereEleve(), r);
  }
  TBaseCouranteEssai B;
  uint32_t Mb, Ma, Latin, Francais, Grec, C, E, Autre, RLatin, RFrancais;
};

TEST(TRelationMetaMatiereEleve, MatieresDUneMetaMatierePourUnEleve) {
  TMetaEleveEssai m;
  const auto matieres = [](uint32_t AMeta, uint32_t AEleve, bool AUniquement) {
    const TDynArray<uint32_t> t =
        TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
            AMeta, AEleve, AUniquement);
    return std::vector<uint32_t>(t.begin(), t.end());
  };
  EXPECT_EQ(matieres(m.Ma, m.E, false), (std::vector<uint32_t>{m.Latin, m.Francais}));
  // Latin is taught to the pupil by none of his services.
  EXPECT_EQ(matieres(m.Ma, m.E, true), (std::vector<uint32_t>{m.Francais}));
  EXPECT_EQ(matieres(m.Mb, m.E, false), (std::vector<uint32_t>{m.Francais}));
  EXPECT_EQ(matieres(m.Mb, m.Autre, false), (std::vector<uint32_t>{}));
  EXPECT_EQ(VersUtf8(TRelationMetaMatiereEleve::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
                m.Ma, m.E)),
            "Français");
  EXPECT_EQ(VersUtf8(TRelationMetaMatiereEleve::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
                m.Mb, m.Autre)),
            "");
}

TEST(TRelationMetaMatiereEleve, RelationsParCle) {
  TMetaEleveEssai m;
  // The first relation of the index: the smallest meta-subject.
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(m.E, m.Francais), m.Mb);
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(m.E, m.Latin), m.Ma);
  EXPECT_EQ(TRelationMetaMatiereEleve::NumeroMetaMatiereDansRelationEleveEtMatiere(m.E, m.Grec), 0u);
  const struct {
    uint32_t Meta, Eleve, Matiere, Attendue;
  } cas[] = {{m.Ma, m.E, m.Latin, m.RLatin},
             {m.Ma, m.E, m.Francais, m.RFrancais},
             {m.Mb, m.E, m.Latin, 0},
             {m.Ma, m.Autre, m.Latin, 0},
             {0, 0, 0, 0}};
  for (const auto& k : cas) {
    EXPECT_EQ(
        TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(k.Meta, k.Eleve, k.Matiere),
        k.Attendue);
    EXPECT_EQ(TRelationMetaMatiereEleve::NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(
                  static_cast<uint32_t>(m.B.Numero), k.Meta, k.Eleve, k.Matiere),
              k.Attendue);
  }
}

TEST(TMatiere, CouleurDeLaMetaMatiereCourante) {
  TMetaEleveEssai m;
  m.B->XiMatiere()->GestionCourant()->Acceder(m.Latin);
  EXPECT_EQ(TMatiere::CouleurMetaMatiereCourante(), 0x654321);
  m.B->XiMatiere()->GestionCourant()->Acceder(m.Grec);
  EXPECT_EQ(TMatiere::CouleurMetaMatiereCourante(), 0);
  m.B->XiMatiere()->GestionCourant()->Acceder(0);
  EXPECT_EQ(TMatiere::CouleurMetaMatiereCourante(), 0);
}

// The teacher/meta-subject/level relations' service: each creation noted
// and applied to the base, or refused.
class TServiceRelationProfMetaMatiereEssai : public TObjetInterfacable, public IServiceRelationProfMetaMatiere {
 public:
  TServiceRelationProfMetaMatiereEssai(TBaseXiTrv* ABase, std::vector<std::string>& AAppels, const bool& ARefuser)
      : TObjetInterfacable(true), FBase(ABase), FAppels(AAppels), FRefuser(ARefuser) {}
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau,
             uint32_t& ANumeroCree) override {
    FAppels.push_back("Creer " + std::to_string(ANumeroProfesseur) + " " + std::to_string(ANumeroMetaMatiere) + " " +
                      std::to_string(ANumeroNiveau));
    if (FRefuser) throw Exception(u"refusé");
    TypeRelationProfMetaMatiere relation{};
    relation.NumeroProfesseur = ANumeroProfesseur;
    relation.NumeroMetaMatiere = ANumeroMetaMatiere;
    relation.NumeroNiveau = ANumeroNiveau;
    ANumeroCree = CreerLigne(*FBase->XiRelationProfMetaMatiere(), relation);
  }
  void Modifier(uint32_t ANumero, TypeRelationProfMetaMatiere& ARelation) override {
    FAppels.push_back("Modifier " + std::to_string(ANumero));
    if (FRefuser) throw Exception(u"refusé");
    FBase->XiRelationProfMetaMatiere()->ModifierArticle(ANumero, ARelation);
  }
  void Supprimer(uint32_t ANumero) override {
    FAppels.push_back("Supprimer " + std::to_string(ANumero));
    if (FRefuser) throw Exception(u"refusé");
    FBase->XiRelationProfMetaMatiere()->Supprimer(ANumero);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationProfMetaMatiereEssai, IServiceRelationProfMetaMatiere>(this, AIID,
                                                                                                     AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
  std::vector<std::string>& FAppels;
  const bool& FRefuser;
};

// Two tests of a class of level N: the first of teacher P1 in French
// (meta-subject M), the second of teacher P2 in French too; a third
// without service.
struct TRelationsDesDevoirsEssai {
  TRelationsDesDevoirsEssai() : B(0), Services(B.Base) {
    IServiceRelationProfMetaMatiere* service = new TServiceRelationProfMetaMatiereEssai(B.Base, Appels, Refuser);
    const IPtr<IInterface> garde(service);
    Services.Liste.RecenserProxy(IServiceRelationProfMetaMatiere::IID, service);
    TypeMetaMatiere meta{};
    meta.Libelle = u"FRANCAIS";
    M = CreerLigne(*B->XiMetaMatiere(), meta);
    TypeMatiere matiere{};
    matiere.Libelle = u"Français";
    matiere.NumeroMetaMatiere = M;
    const uint32_t francais = CreerLigne(*B->XiMatiere(), matiere);
    N = B.Niveau(u"6e");
    const uint32_t c = B.Classe(u"6A", N);
    P1 = B.Professeur(u"Dupont");
    P2 = B.Professeur(u"Durand");
    TypePeriodeNotation periode{};
    periode.Libelle = u"Trimestre 1";
    Periode = CreerLigne(*B->XiPeriodeNotation(), periode);
    Francais = francais;
    C = c;
    D1 = Devoir(B.Service(GS_Matiere, francais, c, 0, P1, 0), true);
    D2 = Devoir(B.Service(GS_Matiere, 2, c, 0, P2, 0), true);
    SansService = Devoir(B.Service(GS_Matiere, 3, c, 0, P2, 0), false);
  }
  uint32_t Devoir(uint32_t AService, bool AAvecLien, TypeNote AMoyenne = 0, TypeNote ACoefficient = 0) {
    TypeDevoir d{};
    d.NumeroService = AService;
    d.Moyenne = AMoyenne;
    d.EcartSup = AMoyenne;
    d.Coefficient = ACoefficient;
    d.DateDevoir = EncodeDate(2025, 10, 1);
    d.DateCreation = d.DateDevoir + B->XiDevoir()->NbArticles() / 100.0;
    d.IdentifiantGUID.D1 = B->XiDevoir()->PlusGrandNumero() + 1;
    const uint32_t numero = CreerLigne(*B->XiDevoir(), d);
    if (AAvecLien) {
      TypeRelationDevoirService lien{};
      lien.NumeroDevoir = numero;
      lien.NumeroService = AService;
      lien.NumeroPeriodeNotationPrincipale = Periode;
      CreerLigne(*B->XiRelationDevoirService(), lien);
    }
    return numero;
  }
  TBaseCouranteEssai B;
  TServicesDomaineEssai Services;
  std::vector<std::string> Appels;
  bool Refuser = false;
  uint32_t M = 0, N = 0, P1 = 0, P2 = 0, Periode = 0, D1 = 0, D2 = 0, SansService = 0, Francais = 0, C = 0;
};

TEST(TRelationProfMetaMatiere, RelationDuDevoirCreeeSiAbsente) {
  TRelationsDesDevoirsEssai d;
  const uint32_t relation = TRelationProfMetaMatiere::NumeroRelationDuDevoir(d.D1);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(d.Appels, (std::vector<std::string>{"Creer " + std::to_string(d.P1) + " " + std::to_string(d.M) + " " +
                                                std::to_string(d.N)}));
  EXPECT_EQ(TRelationProfMetaMatiere::GetNumeroRelation(d.M, d.N, d.P1), relation);
  EXPECT_EQ(NumeroCourant(d.B->XiRelationProfMetaMatiere()), 0u);
  // Found the second time, not created again.
  EXPECT_EQ(TRelationProfMetaMatiere::NumeroRelationDuDevoir(d.D1), relation);
  EXPECT_EQ(d.Appels.size(), 1u);
  EXPECT_EQ(TRelationProfMetaMatiere::NumeroRelationDuDevoir(d.SansService), 0u);
  EXPECT_EQ(TRelationProfMetaMatiere::NumeroRelationDuDevoir(0), 0u);
  EXPECT_EQ(d.Appels.size(), 1u);
}

TEST(TRelationProfMetaMatiere, RelationDuDevoirCourant) {
  TRelationsDesDevoirsEssai d;
  d.B->XiDevoir()->GestionCourant()->Acceder(d.D1);
  EXPECT_FALSE(TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(false));
  EXPECT_TRUE(d.Appels.empty());
  // A refused creation: no relation.
  d.Refuser = true;
  EXPECT_FALSE(TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(true));
  EXPECT_EQ(d.Appels.size(), 1u);
  d.Refuser = false;
  EXPECT_TRUE(TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(true));
  const uint32_t relation = NumeroCourant(d.B->XiRelationProfMetaMatiere());
  EXPECT_EQ(relation, TRelationProfMetaMatiere::GetNumeroRelation(d.M, d.N, d.P1));
  d.B->XiRelationProfMetaMatiere()->GestionCourant()->Acceder(0);
  EXPECT_TRUE(TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(false));
  EXPECT_EQ(NumeroCourant(d.B->XiRelationProfMetaMatiere()), relation);
  d.B->XiDevoir()->GestionCourant()->Acceder(0);
  EXPECT_FALSE(TRelationProfMetaMatiere::AccederRelationDuDevoirCourant(true));
}

TEST(TMatiere, ReferencesDUneMatiere) {
  TBaseCouranteEssai B(0);
  const uint32_t c = B.Classe(u"6A"), p = B.Professeur(u"Dupont"), e = B.Eleve(u"Eleve");
  const uint32_t libre = MatiereEssai(B, u"Libre"), parService = MatiereEssai(B, u"Service");
  const uint32_t parSousMatiere = MatiereEssai(B, u"Sous-matière"), enCours = MatiereEssai(B, u"En cours");
  const uint32_t precedente = MatiereEssai(B, u"Précédente"), parCours = MatiereEssai(B, u"Cours");
  const uint32_t parDefaut = MatiereEssai(B, u"");
  B->XiMatiere()->SetNumeroMatiereVide(parDefaut);
  const uint32_t pere = B.Service(GS_Matiere, parService, c, 0, p, 0);
  TypeSousMatiere sousMatiere{};
  sousMatiere.NumeroMatiereMere = parSousMatiere;
  sousMatiere.Libelle = u"Oral";
  const uint32_t oral = CreerLigne(*B->XiSousMatiere(), sousMatiere);
  B.Service(GS_SousMatiere, oral, c, 0, p, pere);
  for (const auto& [matiere, genre] : {std::pair{enCours, IA_EnCours}, std::pair{precedente, IA_Precedente}}) {
    TypeRelationMatiereEleve r{};
    r.NumeroMatiere = matiere;
    r.NumeroEleve = e;
    r.GenreAnnee = genre;
    CreerLigne(*B->XiRelationMatiereEleve(), r);
  }
  TypeCours cours{};
  cours.NumeroMatiere = parCours;
  CreerLigne(*B->XiCours(), cours);
  const TypeReferencementsMatiere tous{RefMatiereParDefaut,
                                       RefMatiereParService,
                                       RefMatiereParSousMatiere,
                                       RefMatiereParEleveAnneeEnCours,
                                       RefMatiereParEleveAnneePrecedente,
                                       RefMatiereParHistorique,
                                       RefMatiereParCours,
                                       RefMatiereParEvaluation,
                                       RefMatiereParEvaluationHistorique};
  const struct {
    uint32_t Matiere;
    TypeReferencementsMatiere Attendues;
    bool Reference;
  } cas[] = {
      {libre, {}, false},
      {parService, {RefMatiereParService}, true},
      {parSousMatiere, {RefMatiereParSousMatiere}, true},
      {enCours, {RefMatiereParEleveAnneeEnCours}, true},
      {precedente, {RefMatiereParEleveAnneePrecedente}, true},
      {parCours, {RefMatiereParCours}, true},
      // Being the default subject does not count for the plain test.
      {parDefaut, {RefMatiereParDefaut}, false},
      {999, {}, false},
  };
  for (const auto& k : cas) {
    EXPECT_TRUE(TMatiere::ArticleReference(k.Matiere, tous) == k.Attendues) << k.Matiere;
    EXPECT_EQ(TMatiere::ArticleReference(k.Matiere), k.Reference) << k.Matiere;
  }
  // Only the kinds asked are looked at.
  EXPECT_TRUE(TMatiere::ArticleReference(parService, {RefMatiereParCours}).EstVide());
}

TEST(TRelationProfMetaMatiere, RecalculApresChangementDeMetaMatiere) {
  TRelationsDesDevoirsEssai d;
  // French moves from meta-subject Ancienne to M. Ancienne keeps Latin,
  // taught by P1 in the same class; Vide has no service left.
  TypeMetaMatiere meta{};
  meta.Libelle = u"ANCIENNE";
  const uint32_t ancienne = CreerLigne(*d.B->XiMetaMatiere(), meta);
  TypeMatiere latin{};
  latin.Libelle = u"Latin";
  latin.NumeroMetaMatiere = ancienne;
  const uint32_t serviceLatin = d.B.Service(GS_Matiere, CreerLigne(*d.B->XiMatiere(), latin), d.C, 0, d.P1, 0);
  d.Devoir(serviceLatin, true, Type_Note::ConstruireNote(8, 0), Type_Note::ConstruireNote(1, 0));
  const uint32_t serviceFrancais = d.B->XiService()->NumeroService(GS_Matiere, d.Francais, d.C, 0, d.P1);
  d.Devoir(serviceFrancais, true, Type_Note::ConstruireNote(12, 50), Type_Note::ConstruireNote(2, 0));
  // A test whose average was never computed adds nothing, coefficient included.
  d.Devoir(serviceFrancais, true, cNoteIndefinie, Type_Note::ConstruireNote(5, 0));
  const auto creerRelation = [&](uint32_t AMeta, TypeLongNote AMoyennes) {
    TypeRelationProfMetaMatiere r{};
    r.NumeroProfesseur = d.P1;
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = d.N;
    r.Moyennes = AMoyennes;
    r.Coefficients = AMoyennes;
    return CreerLigne(*d.B->XiRelationProfMetaMatiere(), r);
  };
  const uint32_t relationAncienne = creerRelation(ancienne, Type_Note::ConstruireLongNote(99, 0));
  TRelationProfMetaMatiere::RecalculerRelationsDeMatiere(d.Francais, ancienne, d.M);
  const uint32_t relationNouvelle = TRelationProfMetaMatiere::GetNumeroRelation(d.M, d.N, d.P1);
  ASSERT_NE(relationNouvelle, 0u);
  TypeRelationProfMetaMatiere r;
  d.B->XiRelationProfMetaMatiere()->LireArticle(relationNouvelle, r);
  // The first test of French (no mark, no coefficient) and the second.
  EXPECT_EQ(r.Moyennes, Type_Note::ConstruireLongNote(12, 50));
  EXPECT_EQ(r.EcartsSup, Type_Note::ConstruireLongNote(12, 50));
  EXPECT_EQ(r.Coefficients, Type_Note::ConstruireLongNote(2, 0));
  d.B->XiRelationProfMetaMatiere()->LireArticle(relationAncienne, r);
  EXPECT_EQ(r.Moyennes, Type_Note::ConstruireLongNote(8, 0));
  EXPECT_EQ(r.Coefficients, Type_Note::ConstruireLongNote(1, 0));

  // Moving French back: the relation with M stands for no service any more.
  TypeMatiere francais;
  d.B->XiMatiere()->LireArticle(d.Francais, francais);
  francais.NumeroMetaMatiere = ancienne;
  d.B->XiMatiere()->ModifierArticle(d.Francais, francais);
  d.Appels.clear();
  TRelationProfMetaMatiere::RecalculerRelationsDeMatiere(d.Francais, d.M, ancienne);
  EXPECT_FALSE(d.B->XiRelationProfMetaMatiere()->ArticleExiste(relationNouvelle));
  EXPECT_EQ(std::count(d.Appels.begin(), d.Appels.end(), "Supprimer " + std::to_string(relationNouvelle)), 1);
  d.B->XiRelationProfMetaMatiere()->LireArticle(relationAncienne, r);
  EXPECT_EQ(r.Moyennes, Type_Note::ConstruireLongNote(20, 50));
  EXPECT_EQ(r.Coefficients, Type_Note::ConstruireLongNote(3, 0));
}

}  // namespace VlmMatiereTest
