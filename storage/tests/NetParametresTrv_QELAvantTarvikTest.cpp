// The old timetable group "QEL" of grades bases: the raw grid and import
// records below 11, the canaried forms from 11, and what 12 and 20 still
// read.
#include "storage/settings/NetParametresTrv_QELAvantTarvik.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"

namespace NetParametresTrv_QELAvantTarvikTest {

namespace {

// The bytes of a group as the old product wrote them.
struct TOctetsQEL {
  std::vector<uint8_t> V;
  TOctetsQEL& Brut(const void* A, size_t N) {
    const auto* o = static_cast<const uint8_t*>(A);
    V.insert(V.end(), o, o + N);
    return *this;
  }
  TOctetsQEL& B(uint8_t A) { return Brut(&A, 1); }
  TOctetsQEL& C(uint32_t A) { return Brut(&A, 4); }
  TOctetsQEL& D(double A) { return Brut(&A, 8); }
  TOctetsQEL& K() { return C(0xFFEFCDABu); }
  TOctetsQEL& T(const std::string& A) { return C(static_cast<uint32_t>(A.size())).Brut(A.data(), A.size()); }
  // 52 canaried week bytes: the weeks of APleines are not 0.
  TOctetsQEL& Semaines(std::initializer_list<int> APleines) {
    for (int semaine = 1; semaine <= 52; ++semaine) {
      uint8_t octet = 0;
      for (int pleine : APleines)
        if (pleine == semaine) octet = 7;
      K().B(octet).K();
    }
    return *this;
  }
};

struct TContexteQEL {
  explicit TContexteQEL(std::initializer_list<uint8_t> AVersion)
      : Contexte(PMK_VIRAMEL, AVersion), Groupe(new TNetParametresQELAvantTarvik(Contexte.Base.get())) {}
  TParametresGrille* Grille() const { return Contexte.Xi->ParametresGrille(); }
  TParametresAnnee* Annee() const { return Contexte.Xi->ParametresAnnee(); }
  const TypeParametresLectureAutoQeL& Import() const {
    return Contexte.Xi->ParametresTachesAuto()->GetParametresLectureAutoQeL();
  }
  TContexteParametresTrv Contexte;
  std::unique_ptr<TNetParametresQELAvantTarvik> Groupe;
};

std::vector<uint8_t> QELGrilleBrute(int32_t APlaces, int32_t ASequences, int32_t ADemiPension, uint8_t APleines,
                                    std::initializer_list<int> ASemaines) {
  std::vector<uint8_t> brut(88, 0xEE);  // bytes the reader skips
  std::memcpy(&brut[4], &APlaces, 4);
  std::memcpy(&brut[8], &ASequences, 4);
  std::memcpy(&brut[28], &ADemiPension, 4);
  brut[32] = APleines;
  for (int i = 0; i < 52; ++i) brut[33 + i] = 0;
  for (int semaine : ASemaines) brut[33 + semaine - 1] = 1;
  return brut;
}

std::vector<uint8_t> QELImportBrut(uint8_t AFrequence, uint8_t ADe) {
  std::vector<uint8_t> brut(360, 0);
  brut[0] = AFrequence;
  const double heure = 0.25;
  std::memcpy(&brut[8], &heure, 8);
  const uint32_t intervalle = 90;
  std::memcpy(&brut[16], &intervalle, 4);
  brut[20] = 6;
  std::memcpy(&brut[21], "C:\\QE\xC9", 6);  // code page 1252: É
  for (int i = 0; i < 7; ++i) {
    const double date = 40000 + i;
    std::memcpy(&brut[280 + 8 * i], &date, 8);
  }
  brut[336] = 0x05;  // alerts 0 and 2
  brut[337] = 0x20;  // alert 13
  const double prochain = 41000.5;
  std::memcpy(&brut[344], &prochain, 8);
  brut[352] = ADe;
  return brut;
}

}  // namespace

// Version 10: the grid flags, the raw grid, the week bytes, the afternoon
// flag, the raw import record and the sequence length, in that order; the
// week bytes read last decide the frequencies.
TEST(NetParametresTrv_QELAvantTarvik, Version10FormesBrutes) {
  TContexteQEL qel({10, 0, 0, 0});
  const std::vector<uint8_t> grille = QELGrilleBrute(3, 8, 5, 1, {1, 3});
  const std::vector<uint8_t> import = QELImportBrut(FA_NHeure, TI_GK);
  TOctetsQEL o;
  o.T("QEL").B(1).C(2).Brut(grille.data(), grille.size()).Semaines({2, 52}).B(0);
  o.Brut(import.data(), import.size()).C(55);
  TFluxParametresTrv flux(o.V);
  qel.Groupe->Lire(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());

  EXPECT_TRUE(qel.Grille()->GetGrilleImposeeParQEL());
  EXPECT_EQ(qel.Grille()->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(qel.Grille()->GetPlacesParSequence(), 3u);
  EXPECT_EQ(qel.Grille()->GetSequencesParJour(), 8u);
  EXPECT_EQ(qel.Grille()->GetDemiPensionDebut(), 5u);
  EXPECT_EQ(qel.Grille()->GetDemiPensionFin(), 5u);
  EXPECT_EQ(qel.Grille()->GetPlaceDemiJourneeAbsence(), 5u);
  EXPECT_FALSE(qel.Grille()->GetAvecHeuresPleinesApresMidi());  // the byte after the weeks wins
  EXPECT_DOUBLE_EQ(static_cast<double>(qel.Grille()->GetDureeSequence()), 55.0 / 1440.0);

  const TypeDomaine& premier = qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ1);
  const TypeDomaine& second = qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ2);
  EXPECT_EQ(premier.VersChaineCourte(), u"[2,52]");
  EXPECT_EQ(second.NombreSemaines(), 50);
  EXPECT_TRUE(second.Contient(1));
  EXPECT_FALSE(premier.Contient(53));
  EXPECT_FALSE(second.Contient(53));

  const TypeParametresLectureAutoQeL& lu = qel.Import();
  EXPECT_EQ(lu.FrequenceDActivation, FA_NHeure);
  EXPECT_DOUBLE_EQ(lu.HeureImport, 0.25);
  EXPECT_EQ(lu.IntervalleDImport, 90u);
  EXPECT_EQ(lu.RepertoireDeLecture, u"C:\\QEÉ");
  EXPECT_DOUBLE_EQ(lu.DateGenerationQeL[0], 40000);
  EXPECT_DOUBLE_EQ(lu.DateGenerationQeL[6], 40006);
  EXPECT_TRUE(lu.MessagesDAlerte.Contient(MessageIA_NbrProf));
  EXPECT_TRUE(lu.MessagesDAlerte.Contient(MessageIA_PremierLundi));
  EXPECT_TRUE(lu.MessagesDAlerte.Contient(MessageIA_PremierJourSemaine));
  EXPECT_FALSE(lu.MessagesDAlerte.Contient(MessageIA_AnneePrecedente));
  EXPECT_DOUBLE_EQ(lu.DateTimeProchainImportAutoQeL, 41000.5);
  EXPECT_EQ(lu.ImportAutomatiqueDe, TI_GK);
}

// The raw grid alone (also read by the old grade-book head): its week
// flags and afternoon byte applied.
TEST(NetParametresTrv_QELAvantTarvik, GrilleBruteSeule) {
  TContexteQEL qel({10, 5});
  const std::vector<uint8_t> grille = QELGrilleBrute(2, 9, -1 + 8, 1, {1, 3});
  TFluxParametresTrv flux(grille);
  qel.Groupe->LireGrille(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), 88);
  EXPECT_EQ(qel.Grille()->GetSequencesParJour(), 9u);
  EXPECT_EQ(qel.Grille()->GetPlacesParSequence(), 2u);
  EXPECT_EQ(qel.Grille()->GetDemiPensionFin(), 7u);
  EXPECT_TRUE(qel.Grille()->GetAvecHeuresPleinesApresMidi());
  EXPECT_EQ(qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ1).VersChaineCourte(), u"[1,3]");
  EXPECT_EQ(qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ2).VersChaineCourte(), u"[2,4..52]");
}

// A stored grid whose week would not fit a signed 32-bit count of places is
// refused with a read error before any value reaches the grid, in the raw
// form below 11 as in the canaried form of 11.
TEST(NetParametresTrv_QELAvantTarvik, GrilleTropGrandeRefusee) {
  struct TCas {
    std::initializer_list<uint8_t> Version;
    std::vector<uint8_t> Octets;
  };
  TOctetsQEL canaries;
  canaries.K();
  for (uint32_t c : {1u, 2u, 0x7FFFFFFFu, 4u, 5u, 6u, 7u, 8u}) canaries.C(c);
  canaries.K();
  const TCas cas[] = {
      {{10, 5}, QELGrilleBrute(-1, 9, 7, 1, {1})},  // 4294967295 places a sequence
      {{11, 5}, canaries.V},                        // 2147483647 sequences a day
  };
  for (const TCas& c : cas) {
    TContexteQEL qel(c.Version);
    TFluxParametresTrv flux(c.Octets);
    EXPECT_THROW(qel.Groupe->LireGrille(&flux.Formatter), EReadError);
    EXPECT_EQ(qel.Grille()->GetPlacesParSequence(), 2u);
    EXPECT_EQ(qel.Grille()->GetSequencesParJour(), 10u);
  }
}

// Version 11.5: the grid as eight canaried numbers (c2 places, c3
// sequences, c8 half-board place) and the canaried import values.
TEST(NetParametresTrv_QELAvantTarvik, Version11Canaries) {
  TContexteQEL qel({11, 5});
  TOctetsQEL o;
  o.T("QEL").B(0).C(1).K();
  for (uint32_t c = 1; c <= 8; ++c) o.C(c * 10);
  o.K().Semaines({5}).B(1);
  o.K().C(0x103).D(0.5).C(30).T("D:\\Emploi");
  for (int i = 0; i < 7; ++i) o.D(100 + i);
  o.C(0x0002).D(200).C(0x100).K().C(45);
  TFluxParametresTrv flux(o.V);
  qel.Groupe->Lire(&flux.Formatter);
  EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
  EXPECT_FALSE(qel.Grille()->GetGrilleImposeeParQEL());
  EXPECT_EQ(qel.Grille()->GetPremierJourSemaine(), 1u);
  EXPECT_EQ(qel.Grille()->GetPlacesParSequence(), 20u);
  EXPECT_EQ(qel.Grille()->GetSequencesParJour(), 30u);
  EXPECT_EQ(qel.Grille()->GetDemiPensionDebut(), 80u);
  EXPECT_EQ(qel.Grille()->GetPlaceDemiJourneeAbsence(), 80u);
  EXPECT_TRUE(qel.Grille()->GetAvecHeuresPleinesApresMidi());
  EXPECT_DOUBLE_EQ(static_cast<double>(qel.Grille()->GetDureeSequence()), 45.0 / 1440.0);
  EXPECT_EQ(qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ1).VersChaineCourte(), u"[5]");
  const TypeParametresLectureAutoQeL& lu = qel.Import();
  EXPECT_EQ(lu.FrequenceDActivation, FA_Permanente);  // the low byte
  EXPECT_EQ(lu.RepertoireDeLecture, u"D:\\Emploi");
  EXPECT_DOUBLE_EQ(lu.DateGenerationQeL[6], 106);
  EXPECT_TRUE(lu.MessagesDAlerte.Contient(MessageIA_AnneePrecedente));
  EXPECT_EQ(lu.ImportAutomatiqueDe, TI_QEL);  // the low byte of 0x100
}

// Version 12 reads only the week bytes and the import; version 20 only
// the week bytes; the blocks keep what they had otherwise.
TEST(NetParametresTrv_QELAvantTarvik, Versions12Et20) {
  {
    TContexteQEL qel({12, 0, 0, 0});
    qel.Grille()->SetPlacesParSequence(4);
    TOctetsQEL o;
    o.T("QEL").Semaines({1}).K().C(1).D(0.5).C(30).T("X");
    for (int i = 0; i < 7; ++i) o.D(0);
    o.C(0).D(0).C(1).K();
    TFluxParametresTrv flux(o.V);
    qel.Groupe->Lire(&flux.Formatter);
    EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
    EXPECT_EQ(qel.Grille()->GetPlacesParSequence(), 4u);
    EXPECT_EQ(qel.Import().RepertoireDeLecture, u"X");
    EXPECT_EQ(qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ1).VersChaineCourte(), u"[1]");
  }
  {
    TContexteQEL qel({20, 0, 0, 0});
    TypeParametresLectureAutoQeL avant = qel.Import();
    avant.RepertoireDeLecture = u"Garde";
    qel.Contexte.Xi->ParametresTachesAuto()->SetParametresLectureAutoQeL(avant);
    TOctetsQEL o;
    o.T("QEL").Semaines({});
    TFluxParametresTrv flux(o.V);
    qel.Groupe->Lire(&flux.Formatter);
    EXPECT_EQ(flux.Flux.GetPosition(), flux.Flux.GetSize());
    EXPECT_EQ(qel.Import().RepertoireDeLecture, u"Garde");
    EXPECT_EQ(qel.Annee()->GetDomaineFrequence(TypeFrequencePlace::QZ2).NombreSemaines(), 52);
  }
}

// A foreign tag, a broken canary and an enumeration byte out of range stop
// the read with a file error; the group is never written.
TEST(NetParametresTrv_QELAvantTarvik, Erreurs) {
  {
    TContexteQEL qel({12, 0, 0, 0});
    TFluxParametresTrv flux(TOctetsQEL().T("GRL").V);
    EXPECT_THROW(qel.Groupe->Lire(&flux.Formatter), EExceptionLectureFichier);
  }
  {
    TContexteQEL qel({20, 0, 0, 0});
    TOctetsQEL o;
    o.T("QEL").K().B(1).C(0x12345678);
    TFluxParametresTrv flux(o.V);
    EXPECT_THROW(qel.Groupe->Lire(&flux.Formatter), EExceptionLectureFichier);
  }
  {
    TContexteQEL qel({10, 0, 0, 0});
    const std::vector<uint8_t> import = QELImportBrut(9, TI_QEL);
    TFluxParametresTrv flux(import);
    try {
      qel.Groupe->LireImportAuto(&flux.Formatter);
      ADD_FAILURE() << "no error";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_NE(std::string(e.what()).find("Valeur 9 inconnue pour le paramètre FrequenceDActivation"),
                std::string::npos)
          << e.what();
    }
    EXPECT_EQ(qel.Import().FrequenceDActivation, FA_Aucune);
  }
  {
    TContexteQEL qel({10, 0, 0, 0});
    TFluxParametresTrv flux(std::vector<uint8_t>(40, 0));  // shorter than the raw grid
    EXPECT_ANY_THROW(qel.Groupe->LireGrille(&flux.Formatter));
    TFluxParametresTrv ecriture;
    EXPECT_THROW(qel.Groupe->Ecrire(&ecriture.Formatter), EWriteError);
  }
}

}  // namespace NetParametresTrv_QELAvantTarvikTest
