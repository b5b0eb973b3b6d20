// The base-properties block: defaults and what the reset leaves, the
// numbered operations, the setters that record nothing (among them those of
// the values the stored group keeps here), the identifier's notification,
// replay by a peer and its errors, "MP" bytes.
#include "tables/settings/ParametresTrv_Propriete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ExceptionNet.h"
#include "foundation/PublisherParametresBase.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_ProprieteTest {

namespace {

using TBlocPropriete = TBlocSuivi<TParametresPropriete>;

class TPublisherProprieteEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonnePropriete {
  std::vector<uint32_t> Recus;
  void Recevoir(TPublisher*, TOpenArray<Chaine>, void* AData) { Recus.push_back(*static_cast<uint32_t*>(AData)); }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonnePropriete::Recevoir); }
};

std::string Etat(const TParametresPropriete& ABloc) {
  return std::to_string(ABloc.GetIdentificateur()) + " " + std::to_string(ABloc.GetIdentProfesseurProprietaire()) +
         " " + VersUtf8(ABloc.GetNomBaseViramel()) + " " + std::to_string(ABloc.GetDateDerniereModification()) + " " +
         std::to_string(ABloc.GetDateDerniereMAJSMS()) + " " + std::to_string(ABloc.GetDateCNIL()) + " " +
         std::to_string(ABloc.GetDateReceptCNIL());
}

}  // namespace

TEST(ParametresPropriete, InitialiserGardeProprietaireEtDateCNIL) {
  TBlocPropriete a;
  EXPECT_LE(a.Bloc.GetIdentificateur(), 65534u);
  a.Bloc.SetIdentProfesseurProprietaire(12);
  a.Bloc.SetNomBaseViramel(u"Collège");
  a.Bloc.SetDateDerniereMAJSMS(45000);
  a.Bloc.SetDateDerniereModification(45001);
  a.Bloc.SetDateCNIL(44000);
  TypeInfosOrigineClientServeur origine;
  origine.FOrigineClientServeur = true;
  origine.FNumeroClient = u"C-1";
  a.Bloc.SetInfosOrigineClientServeur(origine);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Bloc.GetIdentProfesseurProprietaire(), 12u);
  EXPECT_EQ(a.Bloc.GetDateCNIL(), 44000);
  EXPECT_EQ(a.Bloc.GetNomBaseViramel(), u"");
  EXPECT_EQ(a.Bloc.GetDateDerniereMAJSMS(), 0);
  EXPECT_EQ(a.Bloc.GetDateDerniereModification(), 0);
  EXPECT_FALSE(a.Bloc.GetInfosOrigineClientServeur().FOrigineClientServeur);
  EXPECT_TRUE(a.Bloc.GetInfosOrigineClientServeur().FNumeroClient.empty());
}

TEST(ParametresPropriete, OperationsEnregistreesEtRejouees) {
  TBlocPropriete a;
  a.Bloc.SetIdentificateur(a.Bloc.GetIdentificateur() == 7 ? 8 : 7);
  a.Bloc.SetIdentProfesseurProprietaire(3);
  a.Bloc.SetNomBaseViramel(u"Lycée");
  a.Bloc.SetDateDerniereMAJSMS(2);
  const std::string attendu = "avant ? op0[=c" + std::to_string(a.Bloc.GetIdentificateur()) +
                              "] avant ? op1[=c3] avant ? op3[=s\"Lycée\"] avant ? op5[=d2] ";
  EXPECT_EQ(a.Persistance->FJournal, attendu);
  // Recorded nowhere: the last change date is announced only, the
  // declaration dates not even announced.
  a.Persistance->FJournal.clear();
  a.Bloc.SetDateDerniereModification(5);
  a.Bloc.SetDateCNIL(6);
  a.Bloc.SetDateReceptCNIL(7);
  a.Bloc.SetCarteIdentite(u"x");
  EXPECT_EQ(a.Persistance->FJournal, "avant avant ");
  // The counter of the stored layouts is operation 1 under another name.
  a.Persistance->FJournal.clear();
  a.Bloc.SetCompteur(4);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op1[=c4] ");
  EXPECT_EQ(a.Bloc.GetIdentProfesseurProprietaire(), 4u);
  a.Bloc.SetIdentProfesseurProprietaire(3);
  // The same values again: nothing.
  a.Persistance->FJournal.clear();
  a.Bloc.SetIdentProfesseurProprietaire(3);
  a.Bloc.SetNomBaseViramel(u"Lycée");
  a.Bloc.SetDateDerniereModification(5);
  EXPECT_EQ(a.Persistance->FJournal, "");

  TBlocPropriete b;
  RejouerOperations(a.Persistance->FOperations, b.Bloc);
  TDictionnaireParametres dates;
  dates.Add(u"", TParametresBase::CreerParametreDateTime(5, u""));
  b.Bloc.ExecuterOperation(TParametresPropriete::cOperationDateDerniereModification, dates);
  TDictionnaireParametres cnil;
  cnil.Add(u"", TParametresBase::CreerParametreDateTime(6, u""));
  b.Bloc.ExecuterOperation(TParametresPropriete::cOperationDateCNIL, cnil);
  TDictionnaireParametres reception;
  reception.Add(u"", TParametresBase::CreerParametreDateTime(7, u""));
  b.Bloc.ExecuterOperation(TParametresPropriete::cOperationDateReceptCNIL, reception);
  EXPECT_EQ(Etat(b.Bloc), Etat(a.Bloc));
  // The receipt date keeps its own place beside the declaration date.
  EXPECT_EQ(b.Bloc.GetDateCNIL(), 6);
  EXPECT_EQ(b.Bloc.GetDateReceptCNIL(), 7);
}

TEST(ParametresPropriete, ValeursDuGroupeStockeAnnonceesSansOperation) {
  TBlocPropriete a;
  TypeEnregistrementProprieteOp2 enregistrement;
  enregistrement.Drapeaux[3] = Boolean::DepuisOctet(2);
  enregistrement.Cardinal2 = 9;
  TypeVolumeBase volume;
  volume.TypeLecteur = 3;
  volume.NomSystemeFichiers = u"ext4";
  TypeInfosOrigineClientServeur origine;
  origine.FInfosEtablissementSconet = {{u"0750001A", 2025, 7}};
  a.Bloc.SetPeriodeDates(45000, 45100);
  a.Bloc.SetEnregistrementOp2(enregistrement);
  a.Bloc.SetVolume(volume);
  a.Bloc.SetInfosOrigineClientServeur(origine);
  EXPECT_EQ(a.Persistance->FJournal, "avant avant avant ");
  // The same values again: nothing; a flag byte of 1 in place of 2 is a change.
  a.Persistance->FJournal.clear();
  a.Bloc.SetPeriodeDates(45000, 45100);
  a.Bloc.SetEnregistrementOp2(enregistrement);
  a.Bloc.SetVolume(volume);
  EXPECT_EQ(a.Persistance->FJournal, "");
  TypeEnregistrementProprieteOp2 autre = enregistrement;
  autre.Drapeaux[3] = true;
  a.Bloc.SetEnregistrementOp2(autre);
  EXPECT_EQ(a.Persistance->FJournal, "avant ");
  EXPECT_EQ(a.Bloc.GetEnregistrementOp2().Drapeaux[3].Octet, 1);
  EXPECT_EQ(a.Bloc.GetSecondeDatePeriode(), 45100);
  EXPECT_EQ(a.Bloc.GetVolume().NomSystemeFichiers, u"ext4");

  // The reset clears them with the origin.
  a.Bloc.SetCarteIdentite(u"<CARTEIDENTITE/>");
  a.Bloc.Initialiser();
  EXPECT_EQ(a.Bloc.GetPremiereDatePeriode(), 0);
  EXPECT_EQ(a.Bloc.GetSecondeDatePeriode(), 0);
  EXPECT_TRUE(a.Bloc.GetEnregistrementOp2() == TypeEnregistrementProprieteOp2());
  EXPECT_TRUE(a.Bloc.GetVolume() == TypeVolumeBase());
  EXPECT_TRUE(a.Bloc.GetCarteIdentite().empty());
  EXPECT_TRUE(a.Bloc.GetInfosOrigineClientServeur().FInfosEtablissementSconet.empty());
}

TEST(ParametresPropriete, NotificationDeLIdentificateur) {
  TBlocPropriete a;
  TPublisherProprieteEssai publisher;
  a.Bloc.SetPublisher(&publisher);
  TAbonnePropriete abonne;
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &a.Bloc, u"PARIDENTIFICATEUR",
                                                       cNotifApresModification));
  a.Bloc.SetIdentificateur(a.Bloc.GetIdentificateur());
  EXPECT_TRUE(abonne.Recus.empty());
  // Published even when nothing is recorded.
  a.Persistance->FSansEnregistrement = true;
  const uint32_t nouveau = a.Bloc.GetIdentificateur() == 100 ? 101 : 100;
  a.Bloc.SetIdentificateur(nouveau);
  ASSERT_EQ(abonne.Recus.size(), 1u);
  EXPECT_EQ(abonne.Recus[0], nouveau);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? ");
  a.Bloc.SetPublisher(nullptr);
}

TEST(ParametresPropriete, RejeuIncompletEtNumerosInconnus) {
  TBlocPropriete a;
  const std::string avant = Etat(a.Bloc);
  for (uint32_t operation : {0u, 1u, 3u, 4u, 5u, 7u, 8u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"X", TParametresBase::CreerParametreCardinal(1, u"X"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {2u, 6u, 9u, 99u}) a.Bloc.ExecuterOperation(operation, vide);
  EXPECT_EQ(Etat(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

}  // namespace ParametresTrv_ProprieteTest
