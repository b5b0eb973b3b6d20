#include "datacore/SqueletteNetFichier.h"

#include <gtest/gtest.h>

#include "datacore/tests/FluxBaseEssai.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Hachage.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace SqueletteNetFichierTest {

namespace {

// Sizes of the framing of each section, with the test's class name "TNetXiEssai".
constexpr int64_t kDebutParam = 320;
constexpr int64_t kCadreParam = 9 + 4;
int64_t CadreDonnee(const Chaine& ANom) { return 8 + 4 + static_cast<int64_t>(ANom.size()) + 15 + 4; }
constexpr int64_t kCadreCommande = 7 + 4;

TFluxBaseEssai FluxTroisTables() {
  TFluxBaseEssai flux;
  flux.Parametres = OctetsEssai(10, 1);
  flux.Donnees = {{u"Eleve", OctetsEssai(40, 2)}, {u"Classe", OctetsEssai(0, 3)}, {u"Matiere", OctetsEssai(17, 4)}};
  return flux;
}

}  // namespace

struct CasDecoupage {
  size_t taille;
  int32_t bloc;
  std::vector<int64_t> tailles;
};

TEST(SqueletteNetFichier, DecoupageStandard) {
  const CasDecoupage cas[] = {
      {0, 16, {}},
      {1, 16, {1}},
      {16, 16, {16}},
      {17, 16, {16, 1}},
      {100000, 0x8000, {0x8000, 0x8000, 0x8000, 1696}},
  };
  for (const CasDecoupage& c : cas) {
    IPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(c.bloc));
    EXPECT_EQ(decoupeur->TailleEmpreinte(), 32u);
    const std::vector<uint8_t> octets = OctetsEssai(c.taille, 9);
    TypeTableauInfosDonneesBrute infos;
    decoupeur->Decouper(GES_NetDonnee, octets, infos);
    ASSERT_EQ(infos.size(), c.tailles.size()) << c.taille;
    for (size_t i = 0; i < infos.size(); ++i) {
      EXPECT_EQ(infos[i].Ordre, static_cast<int32_t>(i));
      EXPECT_EQ(infos[i].Debut, static_cast<int64_t>(i) * c.bloc);
      EXPECT_EQ(infos[i].Taille, c.tailles[i]);
      const TypeHachageSHA256 attendu =
          Hachage::SHA256Buffer(octets.data() + infos[i].Debut, static_cast<size_t>(infos[i].Taille));
      EXPECT_EQ(infos[i].Empreinte, std::vector<uint8_t>(attendu.begin(), attendu.end()));
    }
  }
}

TEST(SqueletteNetFichier, TailleBlocInvalideRefusee) {
  EXPECT_THROW(TDecoupeurDonneesBrutesStandard(0), EArgumentException);
  EXPECT_THROW(TDecoupeurDonneesBrutesStandard(-5), EArgumentException);
}

TEST(SqueletteNetFichier, ElementsEtPositionsSansDecoupeur) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Commandes = {OctetsEssai(5, 5), OctetsEssai(3, 6)};
  TSourceEssai source(essai.Octets());
  source.FFlux.SetPosition(123);
  const std::unique_ptr<TSqueletteNetFichier> squelette = source.FNetFormatter.ConstruireSquelette(nullptr);
  EXPECT_EQ(source.FFlux.GetPosition(), 123);
  EXPECT_EQ(squelette->FTailleEmpreinte, 0u);
  EXPECT_TRUE(squelette->FGestionEnteteNetBase);
  EXPECT_EQ(squelette->FEnteteNetBase.NombreNetDonnees, 3);
  EXPECT_EQ(squelette->FEnteteNetFichier.SousVersionFichier, 1);

  ASSERT_EQ(squelette->GetNombreElements(), 5);
  struct Attendu {
    Chaine nom;
    TypeGenreElementSquelette genre;
    int64_t taille;
  };
  const Attendu attendus[] = {
      {u"PARAMETRES", GES_ParametresBase, kCadreParam + 10},
      {u"Eleve", GES_NetDonnee, CadreDonnee(u"Eleve") + 40},
      {u"Classe", GES_NetDonnee, CadreDonnee(u"Classe")},
      {u"Matiere", GES_NetDonnee, CadreDonnee(u"Matiere") + 17},
      {u"COMMANDES", GES_Commandes, 2 * kCadreCommande + 8},
  };
  int64_t position = kDebutParam;
  for (int32_t i = 0; i < 5; ++i) {
    const TElementSquelette& element = squelette->GetElement(i);
    EXPECT_EQ(element.FNom, attendus[i].nom);
    EXPECT_EQ(element.FGenre, attendus[i].genre);
    EXPECT_EQ(element.FDebut, position) << i;
    EXPECT_EQ(element.FTaille, attendus[i].taille) << i;
    EXPECT_EQ(element.NombreEmpreintes(), 0);
    position += element.FTaille;
  }
  EXPECT_EQ(position, source.FFlux.GetSize());
  EXPECT_EQ(squelette->GetNombreElements(TypeGenresElementSquelette{GES_NetDonnee}), 3);
  EXPECT_EQ(squelette->GetNombreElements(TypeGenresElementSquelette{GES_ParametresBase, GES_Commandes}), 2);
  EXPECT_EQ(squelette->GetNombreElements(TypeGenresElementSquelette{GES_EnteteNetFichier}), 0);
  EXPECT_THROW(squelette->GetElement(5), ERangeError);
  EXPECT_THROW(squelette->GetElement(-1), ERangeError);
}

TEST(SqueletteNetFichier, EmpreintesParBloc) {
  const TFluxBaseEssai essai = FluxTroisTables();
  TSourceEssai source(essai.Octets());
  IPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(16));
  const auto squelette = source.FNetFormatter.ConstruireSquelette(decoupeur.get());
  EXPECT_EQ(squelette->FTailleEmpreinte, 32u);
  // Each element is cut from its tag: the framing belongs to the element.
  const TElementSquelette& eleve = squelette->GetElement(1);
  const int64_t taille = CadreDonnee(u"Eleve") + 40;
  ASSERT_EQ(eleve.NombreEmpreintes(), (taille + 15) / 16);
  const TypeInfosDonneesBrute& dernier = eleve.FInfosDonneesBrute.back();
  EXPECT_EQ(dernier.Taille, taille % 16 == 0 ? 16 : taille % 16);
  const std::vector<uint8_t> octets = essai.Octets();
  const TypeHachageSHA256 attendu =
      Hachage::SHA256Buffer(octets.data() + eleve.FDebut + dernier.Debut, static_cast<size_t>(dernier.Taille));
  EXPECT_EQ(dernier.Empreinte, std::vector<uint8_t>(attendu.begin(), attendu.end()));
}

TEST(SqueletteNetFichier, CommandesSansDecoupage) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Commandes = {OctetsEssai(40, 5)};
  TSourceEssai source(essai.Octets());
  IPtr<IDecoupeurDonneesBrutes> decoupeur(new TDecoupeurDonneesBrutesStandard(16));
  const auto squelette = source.FNetFormatter.ConstruireSquelette(decoupeur.get());
  const TElementSquelette& commandes = squelette->GetElement(4);
  EXPECT_EQ(commandes.FGenre, GES_Commandes);
  EXPECT_EQ(commandes.FTaille, kCadreCommande + 40);
  EXPECT_EQ(commandes.NombreEmpreintes(), 0);
}

TEST(SqueletteNetFichier, FichierVersion10) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Version10 = true;
  TSourceEssai source(essai.Octets());
  const auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);
  EXPECT_TRUE(squelette->FEnteteNetFichier.EstVersion10());
  EXPECT_EQ(squelette->FEnteteNetBase.NombreNetDonnees, 3);
  EXPECT_EQ(EntetesNetFichier::GetIdentifiantBase(squelette->FEnteteNetBase), u"");
  EXPECT_EQ(squelette->GetElement(0).FDebut, 280);
}

TEST(SqueletteNetFichier, ComptageVerifieEnModeSquelette) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.NombreNetDonnees = 4;
  TSourceEssai source(essai.Octets());
  source.FFlux.SetPosition(7);
  try {
    source.FNetFormatter.ConstruireSquelette(nullptr);
    FAIL() << "compte faux accepté";
  } catch (const EExceptionLectureStream& E) {
    EXPECT_EQ(E.Message(), u"Nombre de tables lues inférieur au nombre de tables écrites");
  }
  EXPECT_EQ(source.FFlux.GetPosition(), 7);
}

TEST(SqueletteNetFichier, SectionTronqueeRefusee) {
  const std::vector<uint8_t> octets = FluxTroisTables().Octets();
  TSourceEssai source(std::vector<uint8_t>(octets.begin(), octets.end() - 5));
  EXPECT_THROW(source.FNetFormatter.ConstruireSquelette(nullptr), EExceptionLectureStream);
}

TEST(SqueletteNetFichier, CopieFiltreeSansDeuxTables) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Commandes = {OctetsEssai(6, 8)};
  TSourceEssai source(essai.Octets());
  const auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);

  TBytesStream copie;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &copie, false, nullptr);
  source.FFlux.SetPosition(11);
  source.FNetFormatter.CopierElements(*squelette, &cible, {}, {u"ELEVE", u"Matiere"});
  EXPECT_EQ(source.FFlux.GetPosition(), 11);

  TFluxBaseEssai attendu = essai;
  attendu.Donnees = {essai.Donnees[1]};
  EXPECT_EQ(copie.Bytes(), attendu.Octets());

  TSourceEssai relue(copie.Bytes());
  const auto squeletteCopie = relue.FNetFormatter.ConstruireSquelette(nullptr);
  EXPECT_EQ(squeletteCopie->FEnteteNetBase.NombreNetDonnees, 1);
  EXPECT_EQ(squeletteCopie->GetNombreElements(TypeGenresElementSquelette{GES_NetDonnee}), 1);
}

TEST(SqueletteNetFichier, CopieParGenres) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Commandes = {OctetsEssai(6, 8)};
  const std::vector<uint8_t> octets = essai.Octets();
  TSourceEssai source(octets);
  const auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);

  TBytesStream copie;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &copie, false, nullptr);
  source.FNetFormatter.CopierElements(*squelette, &cible, TypeGenresElementSquelette{GES_NetDonnee}, {u"Classe"});
  std::vector<uint8_t> attendu;
  for (int32_t i : {1, 3}) {
    const TElementSquelette& element = squelette->GetElement(i);
    attendu.insert(attendu.end(), octets.begin() + element.FDebut, octets.begin() + element.FDebut + element.FTaille);
  }
  EXPECT_EQ(copie.Bytes(), attendu);

  TBytesStream entetes;
  TBinaryFormatter cibleEntetes(TEncoding::UTF8(), true, &entetes, false, nullptr);
  source.FNetFormatter.CopierElements(*squelette, &cibleEntetes,
                                      TypeGenresElementSquelette{GES_EnteteNetFichier, GES_EnteteNetBase}, {});
  // The copy's count is the number of DATA sections it writes: none here.
  std::vector<uint8_t> attenduEntetes(octets.begin(), octets.begin() + 320);
  attenduEntetes[276] = 0;
  EXPECT_EQ(entetes.Bytes(), attenduEntetes);
}

TEST(SqueletteNetFichier, CopieVersion10GardeSonEnteteCourt) {
  TFluxBaseEssai essai = FluxTroisTables();
  essai.Version10 = true;
  TSourceEssai source(essai.Octets());
  const auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);
  TBytesStream copie;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &copie, false, nullptr);
  source.FNetFormatter.CopierElements(*squelette, &cible, {}, {u"Eleve"});
  TFluxBaseEssai attendu = essai;
  attendu.Donnees = {essai.Donnees[1], essai.Donnees[2]};
  EXPECT_EQ(copie.Bytes(), attendu.Octets());
}

TEST(SqueletteNetFichier, CopieCourteRefusee) {
  const TFluxBaseEssai essai = FluxTroisTables();
  TSourceEssai source(essai.Octets());
  auto squelette = source.FNetFormatter.ConstruireSquelette(nullptr);
  // A skeleton that promises more bytes than the stream holds.
  squelette->GetElement(3).FTaille += 100;
  TBytesStream copie;
  TBinaryFormatter cible(TEncoding::UTF8(), true, &copie, false, nullptr);
  EXPECT_THROW(source.FNetFormatter.CopierElements(*squelette, &cible, {}, {}), EExceptionEcritureFichier);
  EXPECT_EQ(source.FFlux.GetPosition(), 0);
}

}  // namespace SqueletteNetFichierTest
