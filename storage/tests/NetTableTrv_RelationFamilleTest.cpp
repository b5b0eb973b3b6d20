#include "storage/timetable/NetTableTrv_RelationFamille.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/structure/TableTrv_SousFamille.h"

namespace NetTableTrv_RelationFamilleTest {

using namespace NetTableEssai;

namespace {

TClass RelationFamilleEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationFamille::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONFAMILLE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A family of the given kinds with one sub-family, and a teacher, a class
// and a pupil that share the same ident.
struct TFamilleEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  TypeFamille Famille{};
  TypeSousFamille SousFamille{};
  uint32_t NumeroFamille = 0, NumeroSousFamille = 0;
  uint32_t Professeur = 0, Classe = 0, Eleve = 0;
  static constexpr uint32_t kIdentElement = 40;

  explicit TFamilleEssai(TypeGenresFamille AGenres) {
    Famille.Nom = u"F";
    Famille.GenresFamille = AGenres;
    NumeroFamille = CreerLigne(*Base->XiFamille(), Famille);
    SousFamille.Nom = u"SF";
    SousFamille.NumeroFamille = NumeroFamille;
    NumeroSousFamille = CreerLigne(*Base->XiSousFamille(), SousFamille);
    TypeProfesseur professeur{};
    professeur.Ident = kIdentElement;
    Professeur = Base->XiProfesseur()->CreerArticle(professeur);
    TypeClasse classe{};
    classe.Ident = kIdentElement;
    Classe = Base->XiClasse()->CreerArticle(classe);
    TypeEleve eleve{};
    eleve.Ident = kIdentElement;
    Eleve = Base->XiEleve()->CreerArticle(eleve);
  }
  std::string Stocke() const {
    return "0A000000" + Hexa32(kIdentElement) + Hexa32(Famille.Ident) + Hexa32(SousFamille.Ident);
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationFamille(), u"RELATIONFAMILLE");
  }
};

}  // namespace

TEST(NetTableTrv_RelationFamille, EnregistrementOctets) {
  TFamilleEssai essai(TypeGenresFamille{FAM_Eleve});
  auto net = essai.Net<TNetRelationFamille>();
  TypeRelationFamille relation{};
  relation.Ident = 10;
  relation.NumeroElement = essai.Eleve;
  relation.NumeroFamille = essai.NumeroFamille;
  relation.NumeroSousFamille = essai.NumeroSousFamille;
  relation.GenreFamilleElement = FAM_Eleve;
  const std::string hexa = essai.Stocke() + "02";
  ASSERT_EQ(hexa.size(), 17u * 2);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationFamille>(*net, hexa);
  EXPECT_EQ(lu.Ident, 10u);
  EXPECT_EQ(lu.NumeroElement, essai.Eleve);
  EXPECT_EQ(lu.NumeroFamille, essai.NumeroFamille);
  EXPECT_EQ(lu.NumeroSousFamille, essai.NumeroSousFamille);
  EXPECT_EQ(lu.GenreFamilleElement, FAM_Eleve);
  // The same ident among teachers.
  EXPECT_EQ(Lire<TypeRelationFamille>(*net, essai.Stocke() + "04").NumeroElement, essai.Professeur);
}

TEST(NetTableTrv_RelationFamille, GenreSansTable) {
  TFamilleEssai essai(TypeGenresFamille{FAM_Eleve});
  auto net = essai.Net<TNetRelationFamille>();
  for (const uint8_t genre : {uint8_t{FAM_Aucun}, uint8_t{8}, uint8_t{0xFF}}) {
    TypeNetRelationFamille stocke{};
    stocke.IdentElement = TFamilleEssai::kIdentElement;
    stocke.IdentFamille = essai.Famille.Ident;
    stocke.IdentSousFamille = essai.SousFamille.Ident;
    stocke.GenreFamilleElement = genre;
    TypeRelationFamille relation{};
    relation.NumeroElement = 99;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, relation, erreur, 0);
    EXPECT_EQ(relation.NumeroElement, 0u) << int(genre);
    EXPECT_EQ(static_cast<uint8_t>(relation.GenreFamilleElement), genre);
    EXPECT_NE(Messages(erreur).find("Element famille référencé inexistant"), std::string::npos) << Messages(erreur);
    TypeNetRelationFamille ecrit{};
    ecrit.IdentElement = 1;
    net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
    EXPECT_EQ(uint32_t{ecrit.IdentElement}, 0u);
    EXPECT_EQ(ecrit.GenreFamilleElement, genre);
    EXPECT_NE(Messages(erreur).find("Element famille référencé inexistant"), std::string::npos) << Messages(erreur);
  }
}

TEST(NetTableTrv_RelationFamille, AvantTarvikGenreDeLaFamille) {
  struct Cas {
    const char* nom;
    TypeGenresFamille genres;
    TypeGenreFamille genre;
    bool erreur;
  };
  const Cas cas[] = {
      {"classes", TypeGenresFamille{FAM_Classe}, FAM_Classe, false},
      {"classes et eleves", TypeGenresFamille{FAM_Classe, FAM_Eleve}, FAM_Eleve, true},
      {"trois genres", TypeGenresFamille{FAM_Classe, FAM_Eleve, FAM_Professeur}, FAM_Eleve, true},
      {"aucun", TypeGenresFamille{}, FAM_Aucun, true},
  };
  for (const Cas& c : cas) {
    TFamilleEssai essai(c.genres);
    auto net = essai.Net<TNetRelationFamilleAvantTarvik>();
    TypeNetRelationFamilleAvantTarvik stocke{};
    stocke.IdentElement = TFamilleEssai::kIdentElement;
    stocke.IdentFamille = essai.Famille.Ident;
    stocke.IdentSousFamille = essai.SousFamille.Ident;
    TypeRelationFamille relation{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, relation, erreur, 0);
    EXPECT_EQ(relation.GenreFamilleElement, c.genre) << c.nom;
    const uint32_t attendu = c.genre == FAM_Classe ? essai.Classe : c.genre == FAM_Eleve ? essai.Eleve : 0;
    EXPECT_EQ(relation.NumeroElement, attendu) << c.nom;
    EXPECT_EQ(Messages(erreur).find("Element famille référencé inexistant") != std::string::npos, c.erreur)
        << c.nom << ": " << Messages(erreur);
  }
}

TEST(NetTableTrv_RelationFamille, NotesAvantOnzeProfesseursClassesEleves) {
  struct Cas {
    const char* nom;
    TypeGenresFamille genres;
    TypeGenreFamille genre;
  };
  const Cas cas[] = {
      {"eleves et professeurs", TypeGenresFamille{FAM_Eleve, FAM_Professeur}, FAM_Professeur},
      {"eleves et classes", TypeGenresFamille{FAM_Eleve, FAM_Classe}, FAM_Classe},
      {"eleves", TypeGenresFamille{FAM_Eleve}, FAM_Eleve},
      {"salles", TypeGenresFamille{FAM_Salle}, FAM_Aucun},
  };
  for (const Cas& c : cas) {
    TFamilleEssai essai(c.genres);
    auto net = essai.Net<TNetRelationFamilleVLMAvant11_0_0>();
    TypeNetRelationFamilleVLMAvant11_0_0 stocke{};
    stocke.IdentElement = TFamilleEssai::kIdentElement;
    stocke.IdentFamille = essai.Famille.Ident;
    stocke.IdentSousFamille = essai.SousFamille.Ident;
    TypeRelationFamille relation{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, relation, erreur, 0);
    EXPECT_EQ(relation.GenreFamilleElement, c.genre) << c.nom;
    const uint32_t attendu = c.genre == FAM_Professeur ? essai.Professeur
                             : c.genre == FAM_Classe   ? essai.Classe
                             : c.genre == FAM_Eleve    ? essai.Eleve
                                                       : 0;
    EXPECT_EQ(relation.NumeroElement, attendu) << c.nom;
    EXPECT_FALSE(erreur) << c.nom << ": " << Messages(erreur);
    EXPECT_EQ(relation.NumeroSousFamille, essai.NumeroSousFamille);
  }
}

TEST(NetTableTrv_RelationFamille, ChoixDuFormat) {
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_VIRAMEL, 10), TNetRelationFamilleVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_VIRAMEL, 11), TNetRelationFamilleAvantTarvik::StaticClass());
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_QEL, 10), TNetRelationFamilleAvantTarvik::StaticClass());
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_QEL, 20), TNetRelationFamille::StaticClass());
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationFamilleEssaiClasse(PMK_TARVIK, 20), TNetRelationFamille::StaticClass());
}

}  // namespace NetTableTrv_RelationFamilleTest
