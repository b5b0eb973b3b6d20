// The parameters file of the school base: the refusal of later versions,
// the groups written and read back in the file's order with the end-of-read
// event, and the wrapping of reading failures.
#include "storage/settings/NetFichierParametresTarvik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionNet.h"
#include "foundation/InformationApplication.h"
#include "foundation/MulticastEvent.h"
#include "storage/tests/NetFichierParametresEssai.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Propriete.h"

namespace NetFichierParametresTarvikTest {

namespace {

TypeVersion Version(std::initializer_list<uint8_t> ANumeros) {
  return Type_ProduitMorvaneKelsa::CreerVersion(
      TOpenArray<uint8_t>(ANumeros.begin(), static_cast<int32_t>(ANumeros.size())));
}

// The program's version while a test runs: 21.0.0.15.
struct TApplicationEssai {
  TApplicationEssai() {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        IPtr<IInterface>(static_cast<IInformationApplication*>(
            new TInformationApplication(u"VIRAMEL", Version({21, 0, 0, 15})))));
  }
  ~TApplicationEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
};

// The twenty tags of the current form, in the file's order.
std::vector<uint8_t> TagsFormeCourante() {
  TOctetsFichierParametres o;
  for (const char* tag : {"PROP", "GRL", "ANNEE", "LIBL", "PCF", "MON", "PTA", "PID", "CTCT", "IMP", "SIT", "CALC",
                          "PGEP", "PRV", "RESS", "STAT", "ABS", "NOT", "BRE", "EXP"})
    o.T(tag);
  return o.V;
}

struct TReceveurFin {
  void Recevoir(TBaseXi* ABaseXi) { Recus.push_back(ABaseXi); }
  std::vector<TBaseXi*> Recus;
};

}  // namespace

TEST(NetFichierParametresTarvik, VersionUlterieureSelonLesNumerosCompares) {
  struct TCas {
    std::initializer_list<uint8_t> Donnees;
    std::initializer_list<uint8_t> Application;
    bool Carnet;
    bool Ulterieure;
  };
  const TCas cas[] = {
      {{21, 0, 0, 15}, {21, 0, 0, 15}, false, false},
      {{21, 0, 0, 200}, {21, 0, 0, 15}, false, false},  // the fourth number is not compared
      {{21, 0, 1, 0}, {21, 0, 0, 15}, false, true},
      {{20, 9, 9, 9}, {21, 0, 0, 15}, false, false},
      {{21, 0, 1, 0}, {21, 0, 0, 15}, true, false},  // a grade book compares two numbers
      {{21, 1}, {21, 0, 0, 15}, true, true},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(TNetFichierParametresTarvik::EstVersionUlterieure(Version(c.Donnees), Version(c.Application), c.Carnet),
              c.Ulterieure)
        << VersUtf8(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(Version(c.Donnees), u".", 0));
}

TEST(NetFichierParametresTarvik, EcritPuisRelitLesGroupesEtPublieLaFin) {
  TContexteFichierParametres source(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 0, 0}, true,
                                    PMK_TARVIK);
  EXPECT_EQ(source.Fichier()->GetExtension(), u".vlm");
  source.Xi->ParametresPropriete()->SetNomBaseViramel(u"Collège Jean Moulin");
  source.Xi->ParametresNotation()->SetEcartHyperNoteHaut(3);
  source.Xi->ParametresConfiguration()->SetNumeroCourrier(417);
  source.Base->DebuterOperation(onb_IdentifiantMasque);
  TFluxParametresTrv ecriture;
  IPtr<IResultat> erreur;
  source.Fichier()->EcrireParametres(&ecriture.Formatter, erreur);
  EXPECT_FALSE(erreur);
  // The file starts with the property group and holds the groups in order.
  const std::string hex = ecriture.Hex();
  EXPECT_EQ(hex.substr(0, 16), HexTexteParametresTrv("PROP"));
  EXPECT_LT(hex.find(HexTexteParametresTrv("GRL")), hex.find(HexTexteParametresTrv("ANNEE")));
  EXPECT_LT(hex.find(HexTexteParametresTrv("BRE")), hex.find(HexTexteParametresTrv("EXP")));

  TContexteFichierParametres cible(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 0, 0}, true,
                                   PMK_TARVIK);
  TReceveurFin receveur;
  cible.Base->GetEvenementsManager()->Event<TNotifFinLireParametres>().Add(
      TNotifFinLireParametres(&receveur, &TReceveurFin::Recevoir));
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Fichier()->LireParametres(&lecture.Formatter, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_EQ(cible.Xi->ParametresPropriete()->GetNomBaseViramel(), u"Collège Jean Moulin");
  EXPECT_EQ(cible.Xi->ParametresNotation()->GetEcartHyperNoteHaut(), 3u);
  EXPECT_EQ(cible.Xi->ParametresConfiguration()->GetNumeroCourrier(), 417u);
  ASSERT_EQ(receveur.Recus.size(), 1u);
  EXPECT_EQ(receveur.Recus[0], cible.Xi.get());
}

TEST(NetFichierParametresTarvik, VersionUlterieureRefuseeAvantToutGroupe) {
  TApplicationEssai application;
  // Equal on the three compared numbers: read.
  TContexteFichierParametres egale(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 0, 200}, false);
  TFluxParametresTrv lue(TagsFormeCourante());
  IPtr<IResultat> erreur;
  egale.Fichier()->LireParametres(&lue.Formatter, erreur);
  EXPECT_EQ(egale.Journal.Tags.size(), 20u);

  TContexteFichierParametres ulterieure(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 1, 0}, false);
  TReceveurFin receveur;
  ulterieure.Base->GetEvenementsManager()->Event<TNotifFinLireParametres>().Add(
      TNotifFinLireParametres(&receveur, &TReceveurFin::Recevoir));
  TFluxParametresTrv refusee(TagsFormeCourante());
  try {
    ulterieure.Fichier()->LireParametres(&refusee.Formatter, erreur);
    FAIL() << "une base ultérieure est lue";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::VersionUlterieure);
    EXPECT_EQ(e.Message(), LoadResString(rsNetBaseVersionUlterieure));
  }
  EXPECT_EQ(refusee.Flux.GetPosition(), 0);
  EXPECT_TRUE(ulterieure.Journal.Tags.empty());
  EXPECT_TRUE(receveur.Recus.empty());
}

TEST(NetFichierParametresTarvik, EchecsDeLectureEnveloppes) {
  // A stream that ends inside the groups: the read error is wrapped.
  TContexteFichierParametres court(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 0, 0}, false);
  std::vector<uint8_t> octets = TagsFormeCourante();
  octets.resize(30);
  TFluxParametresTrv flux(octets);
  IPtr<IResultat> erreur;
  try {
    court.Fichier()->LireParametres(&flux.Formatter, erreur);
    FAIL() << "un flux tronqué est lu";
  } catch (const EExceptionLectureFichier& e) {
    const Chaine prefixe = u"Erreur lors de la lecture des paramètres de la base: ";
    EXPECT_EQ(e.Message().substr(0, prefixe.size()), prefixe) << e.what();
    EXPECT_GT(e.Message().size(), prefixe.size());
  }
  EXPECT_EQ(court.Journal.Tags, (std::vector<std::string>{"PROP", "GRL", "ANNEE"}));

  // A group out of its place: the file's own error passes unchanged.
  TContexteFichierParametres decale(ClasseFichierParametres<TNetFichierParametresTarvik>(), {21, 0, 0, 0}, false);
  TOctetsFichierParametres autre;
  autre.T("GRL").T("PROP");
  TFluxParametresTrv fluxDecale(autre.V);
  try {
    decale.Fichier()->LireParametres(&fluxDecale.Formatter, erreur);
    FAIL() << "un groupe déplacé est lu";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), LoadResString(rsNomParametresBaseIncorrect));
  }
}

}  // namespace NetFichierParametresTarvikTest
