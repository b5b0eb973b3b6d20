// The fixed blocks of the parameter head of the old grade-book files: the
// versions refused (too new, too old) with their message, the header block
// and the closing configuration block as byte vectors.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/LecteurParametresTessarinAncien.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/TraitementsExternesBase.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/reference/ParametresTrv_AbsenceEleve.h"
#include "tables/reference/ParametresTrv_Brevet.h"
#include "tables/reference/ParametresTrv_Configuration.h"
#include "tables/reference/ParametresTrv_ExportNotanet.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/reference/ParametresTrv_Impression.h"
#include "tables/reference/ParametresTrv_Monoposte.h"
#include "tables/reference/ParametresTrv_Notation.h"
#include "tables/reference/ParametresTrv_Propriete.h"
#include "tables/reference/TableTrv_RegimeEleve.h"

namespace LecteurParametresTessarinAncienTest {

namespace {

std::vector<uint8_t> Entete(uint8_t A0, uint8_t A2, uint8_t A4, uint8_t A6) {
  std::vector<uint8_t> e(64, 0);
  e[0] = A0;
  e[2] = A2;
  e[4] = A4;
  e[6] = A6;
  return e;
}

void Mot(std::vector<uint8_t>& AOctets, size_t ADecalage, uint16_t AValeur) {
  std::memcpy(&AOctets[ADecalage], &AValeur, 2);
}

}  // namespace

TEST(LecteurParametresTessarinAncien, VersionsLuesOuRefusees) {
  struct TCas {
    std::vector<uint8_t> Entete;
    bool Lue;
    TypeCauseAbandonLecture Cause;
  };
  const TCas cas[] = {
      {Entete(21, 0, 0, 200), true, TypeCauseAbandonLecture::PasDErreur},  // the fourth number is not tested
      {Entete(21, 0, 1, 0), false, TypeCauseAbandonLecture::VersionUlterieure},
      {Entete(8, 0, 0, 0), true, TypeCauseAbandonLecture::PasDErreur},
      {Entete(7, 0, 9, 0), false, TypeCauseAbandonLecture::VersionTropAncienne},
      {Entete(6, 5, 0, 0), false, TypeCauseAbandonLecture::VersionTropAncienne},
  };
  for (const TCas& c : cas) {
    TInterfaceUtilisateurEnregistreeEssai utilisateur;
    try {
      const TypeVersion version = TLecteurParametresTessarinAncien::VersionDuFichier(c.Entete.data());
      EXPECT_TRUE(c.Lue);
      EXPECT_EQ(
          Type_ProduitMorvaneKelsa::ComparerVersions(
              version, Type_ProduitMorvaneKelsa::CreerVersion({c.Entete[0], c.Entete[2], c.Entete[4], c.Entete[6]})),
          0);
      EXPECT_TRUE(utilisateur.Interface->Messages.empty());
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_FALSE(c.Lue);
      EXPECT_EQ(e.GetCause(), c.Cause);
      ASSERT_EQ(utilisateur.Interface->Messages.size(), 1u);
      EXPECT_EQ(utilisateur.Interface->Messages[0], e.Message());
    }
  }
  TInterfaceUtilisateurEnregistreeEssai utilisateur;
  EXPECT_THROW(TLecteurParametresTessarinAncien::VersionDuFichier(Entete(21, 0, 1, 0).data()),
               EExceptionAbandonLecture);
  EXPECT_EQ(utilisateur.Interface->Messages.at(0),
            u"Cette base est issue d'une version du logiciel plus récente !\r\nVeuillez installer une mise à jour de "
            u"votre application si vous voulez impérativement lire ce fichier.");
  EXPECT_THROW(TLecteurParametresTessarinAncien::VersionDuFichier(Entete(7, 0, 0, 0).data()), EExceptionAbandonLecture);
  const Chaine& tropAncien = utilisateur.Interface->Messages.at(1);
  const Chaine debut =
      u"Les fichiers de notes d'une version inférieure à 8.0 ne sont pas lisibles par cette version.\r\n";
  EXPECT_EQ(tropAncien.substr(0, debut.size()), debut);
  EXPECT_NE(tropAncien.find(TNetBaseClientServeurVLM::AdresseSiteTelechargement()), Chaine::npos);
}

TEST(LecteurParametresTessarinAncien, BlocEntete) {
  std::vector<uint8_t> e(64, 0);
  Mot(e, 10, 4321);
  e[12] = 1;
  Mot(e, 14, 2);
  Mot(e, 16, 3);
  Mot(e, 20, 1);
  e[24] = 1;
  Mot(e, 28, 1);
  Mot(e, 34, 0x0100);  // a word that is not 0: true
  Mot(e, 38, 1);
  Mot(e, 40, 4);
  Mot(e, 44, 1);
  e[48] = 1;
  e[50] = 2;
  Mot(e, 60, 5);
  for (const bool avecGrille : {false, true}) {
    TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
    TBaseXiTrv* xi = c.Xi.get();
    const uint32_t premierJour = xi->ParametresGrille()->GetPremierJourSemaine();
    TLecteurParametresTessarinAncien::AppliquerEntete(xi, e.data(), avecGrille);
    EXPECT_EQ(xi->ParametresPropriete()->GetIdentificateur(), 4321u);
    EXPECT_EQ(xi->ParametresNotation()->GetGenreHyperNoteParDefaut(), TypeGenreHyperNote::SurUnNiveau);
    EXPECT_EQ(xi->ParametresNotation()->GetEcartHyperNoteHaut(), 2u);
    EXPECT_EQ(xi->ParametresNotation()->GetEcartHyperNoteBas(), 3u);
    EXPECT_TRUE(xi->ParametresConfiguration()->GetNomFichierDOS());
    EXPECT_EQ(xi->ParametresExportNotanet()->GetOptionExportMMNonCalculees(), ExportObligatoire);
    EXPECT_TRUE(xi->ParametresConfiguration()->GetCompresserFichierDeNotes());
    EXPECT_FALSE(xi->ParametresNotation()->GetAfficherMoyenneGenerale());
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetDemiJourneeBruteBulletin());
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetReglementAbsenceAuto());
    EXPECT_EQ(xi->ParametresBrevet()->GetArrondiGeneral(), Type_Arrondi::TypeArrondi::DemiPointSuperieur);
    EXPECT_EQ(xi->ParametresNotation()->GetNotationParDefaut(), TypeGenreNotation::Semestrielle);
    EXPECT_EQ(xi->ParametresMonoposte()->GetMode(), 1);
    EXPECT_EQ(xi->ParametresGrille()->GetGrilleImposeeParQEL(), avecGrille);
    EXPECT_EQ(xi->ParametresGrille()->GetPremierJourSemaine(), avecGrille ? 4u : premierJour);
  }
  // An unknown rounding: the bytes are misplaced.
  TContexteParametresTrv c(PMK_VIRAMEL, {10, 0, 0, 0});
  e[48] = 9;
  try {
    TLecteurParametresTessarinAncien::AppliquerEntete(c.Xi.get(), e.data(), true);
    FAIL() << "un arrondi inconnu est lu";
  } catch (const EExceptionLectureFichier& erreur) {
    EXPECT_EQ(erreur.Message(), u"Valeur 9 inconnue pour le paramètre ArrondiGeneral (décalage ?)");
  }
}

TEST(LecteurParametresTessarinAncien, BlocConfiguration) {
  std::vector<uint8_t> bloc(64, 0);
  Mot(bloc, 12, 1);
  Mot(bloc, 14, 0x0100);  // a word that is not 0: true
  Mot(bloc, 16, 0);
  Mot(bloc, 18, 77);
  Mot(bloc, 20, 1);
  Mot(bloc, 22, 30);
  Mot(bloc, 24, 55);
  Mot(bloc, 26, 1);
  Mot(bloc, 28, 1);
  Mot(bloc, 30, 0);
  Mot(bloc, 32, 1);
  Mot(bloc, 34, 1);
  for (const uint8_t majeur : {10, 11}) {
    TContexteParametresTrv c(PMK_VIRAMEL, {majeur, 0, 0, 0});
    TBaseXiTrv* xi = c.Xi.get();
    const double dureeAvant = static_cast<double>(xi->ParametresGrille()->GetDureeSequence());
    TLecteurParametresTessarinAncien::AppliquerConfiguration(xi, bloc.data(),
                                                             Type_ProduitMorvaneKelsa::CreerVersion({majeur, 0}));
    EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionEntrepriseActive());
    EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionENTActive());
    EXPECT_FALSE(xi->ParametresConfiguration()->GetGestionAppelsNonFaits());
    EXPECT_EQ(xi->ParametresConfiguration()->GetNumeroCourrier(), 77u);
    EXPECT_TRUE(xi->ParametresImpression()->GetImpressionAlarmeSurNombrePages());
    EXPECT_EQ(xi->ParametresImpression()->GetImpressionSeuilAlarmeSurNombrePages(), 30u);
    EXPECT_DOUBLE_EQ(static_cast<double>(xi->ParametresGrille()->GetDureeSequence()),
                     majeur < 11 ? 55.0 / 1440.0 : dureeAvant);
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetAutorisationProfASupprimerAbsenceVS());
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetPriseEnCompteCoursCalculDansDJ());
    EXPECT_FALSE(xi->ParametresConfiguration()->GetActivationParGenreRepas(RepasMidi));
    EXPECT_TRUE(xi->ParametresConfiguration()->GetActivationParGenreRepas(RepasSoir));
    EXPECT_TRUE(xi->ParametresAbsenceEleve()->GetSaisieAbsOuverteAutorisee());
  }
}

}  // namespace LecteurParametresTessarinAncienTest
