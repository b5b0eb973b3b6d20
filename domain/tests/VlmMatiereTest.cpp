#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "domain/VlmMatiere.h"
#include "domain/tests/DomaineEssai.h"
#include "domain/tests/ServicesDomaineEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "tables/reference/TableTrv_Matiere.h"
#include "tables/reference/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/teaching/TableTrv_RelationMatiereEleve.h"
#include "tables/teaching/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/teaching/TableTrv_Service.h"

namespace VlmMatiereTest {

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

}  // namespace VlmMatiereTest
