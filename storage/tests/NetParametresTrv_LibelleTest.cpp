// The stored group "LIBL": read after the grid, one entry per sequence of
// the grid's day; a grid that the stream cannot describe is refused before
// the tables are sized by it.
#include "storage/settings/NetParametresTrv_Libelle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"

namespace NetParametresTrv_LibelleTest {

TEST(NetParametresTrv_Libelle, AutantDeSequencesQueLaGrille) {
  TContexteParametresTrv source;
  source.Xi->ParametresGrille()->SetSequencesParJour(8);
  source.Xi->ParametresGrille()->CalculerTailles();
  source.Xi->ParametresLibelle()->SetSequences(TSequenceDynArray(8));
  source.Xi->ParametresLibelle()->SetLibelleSemaineA(u"Semaine A");
  ASSERT_EQ(source.Xi->ParametresLibelle()->GetSequences().size(), 8u);
  source.Xi->ParametresLibelle()->SetStrSequence(7, u"Dernière");
  TFluxParametresTrv ecriture;
  source.Groupe(u"LIBL")->Ecrire(&ecriture.Formatter);

  TContexteParametresTrv cible;
  cible.Xi->ParametresGrille()->SetSequencesParJour(8);
  cible.Xi->ParametresGrille()->CalculerTailles();
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"LIBL")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  ASSERT_EQ(cible.Xi->ParametresLibelle()->GetSequences().size(), 8u);
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetSequences()[7].StrSequence, u"Dernière");
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetLibelleSemaineA(), u"Semaine A");

  // A grid of 7 sequences stops one entry short: the final canary is not
  // where it should be.
  TContexteParametresTrv autre;
  autre.Xi->ParametresGrille()->SetSequencesParJour(7);
  autre.Xi->ParametresGrille()->CalculerTailles();
  TFluxParametresTrv decale(ecriture.Octets());
  EXPECT_THROW(autre.Groupe(u"LIBL")->Lire(&decale.Formatter), Exception);
}

TEST(NetParametresTrv_Libelle, GrilleQueLeFluxNeDecritPasRefuseeAvantDeDimensionner) {
  // A grid of 2000 places a day (one place a sequence) asks for 2001 time
  // entries per table, 10 bytes each at the least, and 2000 sequences of 6
  // bytes at the least: a stream of a few bytes cannot hold them, so the
  // tables are never sized by that grid (a grid of hundreds of millions of
  // places would otherwise take gigabytes).
  struct TCas {
    const char* Nom;
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    std::string Hex;
  };
  const std::string k = "ABCDEFFF";
  const TCas cas[] = {
      // The week labels, a canary, 2001 boundaries, then one entry only.
      {"courante", PMK_TARVIK, {21, 0, 0, 0},
       HexTexteParametresTrv("LIBL") + HexTexteParametresTrv("A") + HexTexteParametresTrv("B") + k + "D1070000" +
           "00000000000000000101"},
      // Grades product: raw entries of 32 bytes from 11, of 24 bytes and no
      // tag below 11; here two entries.
      {"VLM 19", PMK_VIRAMEL, {19, 0, 0, 0}, HexTexteParametresTrv("LIBL") + std::string(128, '0')},
      {"VLM 10", PMK_VIRAMEL, {10, 0, 0, 0}, std::string(96, '0')},
  };
  for (const TCas& c : cas) {
    TContexteParametresTrv contexte(c.Produit, c.Version);
    TParametresGrille* grille = contexte.Xi->ParametresGrille();
    grille->SetPlacesParSequence(1);
    grille->SetSequencesParJour(2000);
    ASSERT_EQ(grille->GetPlacesParJour(), 2000u) << c.Nom;
    const TParametresLibelle* libelles = contexte.Xi->ParametresLibelle();
    const size_t debuts = libelles->GetLibellesHoraire()[H_Debut].size();
    const size_t fins = libelles->GetLibellesHoraire()[H_Fin].size();
    const size_t sequences = libelles->GetSequences().size();
    ASSERT_LT(debuts, 2001u) << c.Nom;
    TFluxParametresTrv lecture(c.Hex);
    EXPECT_THROW(contexte.Groupe(u"LIBL")->Lire(&lecture.Formatter), EReadError) << c.Nom;
    EXPECT_EQ(libelles->GetLibellesHoraire()[H_Debut].size(), debuts) << c.Nom;
    EXPECT_EQ(libelles->GetLibellesHoraire()[H_Fin].size(), fins) << c.Nom;
    EXPECT_EQ(libelles->GetSequences().size(), sequences) << c.Nom;
  }

  // The same grid with a stream that holds its tables is read whole.
  TContexteParametresTrv source;
  source.Xi->ParametresGrille()->SetPlacesParSequence(1);
  source.Xi->ParametresGrille()->SetSequencesParJour(2000);
  source.Xi->ParametresLibelle()->ViderLibellesHoraire();
  source.Xi->ParametresLibelle()->SetSequences(TSequenceDynArray(2000));
  TFluxParametresTrv ecriture;
  source.Groupe(u"LIBL")->Ecrire(&ecriture.Formatter);
  TContexteParametresTrv cible;
  cible.Xi->ParametresGrille()->SetPlacesParSequence(1);
  cible.Xi->ParametresGrille()->SetSequencesParJour(2000);
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"LIBL")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetLibellesHoraire()[H_Fin].size(), 2001u);
  EXPECT_EQ(cible.Xi->ParametresLibelle()->GetSequences().size(), 2000u);
}

}  // namespace NetParametresTrv_LibelleTest
