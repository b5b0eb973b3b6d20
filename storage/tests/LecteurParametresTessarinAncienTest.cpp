// The fixed blocks of the parameter head of the old grade-book files: the
// versions refused (too new, too old) with their message, the header block
// and the closing configuration block as byte vectors.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/ParametresGlobauxBase.h"
#include "datacore/NetBase.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Duree.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "storage/bases/LecteurParametresTessarinAncien.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "storage/settings/NetParametresTrv_Tessarin.h"
#include "storage/common/TraitementsExternesBase.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "storage/tests/CarnetAncienEssai.h"
#include "storage/tests/InterfaceUtilisateurBaseEssai.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/settings/ParametresTrv_AbsenceEleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_ExportNotanet.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Impression.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_RegimeEleve.h"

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

// Reads the head AOctets into AEssai's base with a formatter of the old
// grade books' code page; AEntetes gets the count header.
void LireTeteCarnet(TBaseCarnetEssai& AEssai, const std::vector<uint8_t>& AOctets,
                    TypeTableEntetesComptesTessarin& AEntetes, TBytesStream* AFlux = nullptr) {
  TBytesStream flux(AOctets);
  TBinaryFormatter formatter(TEncoding::Default(), true, AFlux != nullptr ? AFlux : &flux, false, nullptr);
  TLecteurParametresTessarinAncien::Lire(&formatter, AEssai.Base.get(), AEntetes);
}

// A count header with a few counts, the slot it lands in is checked.
TypeEnteteComptesTessarin ComptesTeteCarnet() {
  TypeEnteteComptesTessarin comptes{};
  for (size_t i = 0; i < comptes.size(); ++i) comptes[i] = static_cast<uint8_t>(i * 7 + 1);
  return comptes;
}

// The stored form of one group of ABase, through a formatter of the old
// grade books' code page.
std::vector<uint8_t> OctetsGroupeCarnet(TBaseCarnetEssai& AEssai, const char16_t* ATag) {
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::Default(), true, &flux, false, nullptr);
  AEssai.Base->GetNetParametres()->GetDictionnaire()->GetParametre(ATag)->Ecrire(&formatter);
  return flux.Octets();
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
  Mot(e, 8, 901);  // the counter: the property block's operation 1
  Mot(e, 10, 4321);
  e[12] = 1;
  Mot(e, 14, 2);
  Mot(e, 16, 3);
  Mot(e, 20, 1);
  Mot(e, 22, 0x0203);  // the period choice: the low byte
  e[24] = 1;
  Mot(e, 28, 1);
  Mot(e, 34, 0x0100);  // a word that is not 0: true
  Mot(e, 36, 0x0107);  // the single-user stored flag, as it is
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
    EXPECT_EQ(xi->ParametresPropriete()->GetIdentProfesseurProprietaire(), 901u);
    EXPECT_EQ(ParametresGlobauxBase::DeBase(xi->NumeroBase()).ChoixPeriode, 3);
    EXPECT_EQ(xi->ParametresMonoposte()->GetDrapeauStocke(), 0x0107);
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

// ---------------------------------------------------------------- the whole head

TEST(LecteurParametresTessarinAncien, TeteEntiereDUnCarnetAvant11) {
  using namespace CarnetAncienEssai;
  TInterfaceUtilisateurEnregistreeEssai utilisateur;
  TBaseCarnetEssai essai({9, 0, 5, 3}, 3);
  TTeteCarnetEssai tete;
  tete.Comptes = ComptesTeteCarnet();
  TypeTableEntetesComptesTessarin entetes(2);
  entetes[1].fill(0xAB);
  TBytesStream flux(tete.Octets());
  ASSERT_NO_THROW(LireTeteCarnet(essai, {}, entetes, &flux));
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  EXPECT_TRUE(utilisateur.Interface->Messages.empty());
  TBaseXiTrv* xi = essai.Xi.get();
  // The header block and the property values.
  EXPECT_EQ(xi->ParametresPropriete()->GetIdentificateur(), cIdentificateur);
  EXPECT_EQ(xi->ParametresPropriete()->GetNomBaseViramel(), u"Carnet é");
  EXPECT_EQ(xi->ParametresPropriete()->GetPremiereDatePeriode(), cPremiereDatePeriode);
  EXPECT_EQ(xi->ParametresPropriete()->GetSecondeDatePeriode(), cSecondeDatePeriode);
  EXPECT_EQ(xi->ParametresPropriete()->GetDateDerniereMAJSMS(), cDateMajSMS);
  EXPECT_EQ(xi->ParametresMonoposte()->GetMode(), 1);
  EXPECT_EQ(xi->ParametresPropriete()->GetIdentProfesseurProprietaire(), 1u);
  EXPECT_EQ(xi->ParametresMonoposte()->GetDrapeauStocke(), cDrapeauMonoposte);
  // The program's settings of the base's number: the period choice and the
  // period of each of the nine marking kinds.
  const TypeParametresGlobauxBase& globaux = ParametresGlobauxBase::DeBase(3);
  EXPECT_EQ(globaux.ChoixPeriode, cChoixPeriode);
  EXPECT_EQ(globaux.ChoixParNotation, kChoixParNotation);
  // The year.
  TParametresAnnee* annee = xi->ParametresAnnee();
  EXPECT_EQ(annee->GetPremiereDate(), cPremiereDate);
  EXPECT_EQ(annee->GetDerniereDate(), cDerniereDate);
  EXPECT_EQ(annee->GetDateNotationDebut(), cDateNotationDebut);
  EXPECT_EQ(annee->GetDateNotationFin(), cDateNotationFin);
  EXPECT_EQ(annee->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre),
            cFinPremierTrimestre);
  EXPECT_EQ(annee->GetAnneeScolaire(), u"2008-2009");
  // The grid: 2 sequences; stored days 0 to 4 are grid days 1 to 5 (the
  // first day of the week is 1), and the afternoon of the third open day is
  // free.
  TParametresGrille* grille = xi->ParametresGrille();
  EXPECT_EQ(grille->GetSequencesParJour(), 2u);
  for (uint32_t jour = 0; jour < 7; ++jour) EXPECT_EQ(bool(grille->GetJoursOuvres()[jour]), jour >= 1 && jour <= 5);
  for (int h = 0; h < 2; ++h)
    for (uint32_t k = 0; k < 7; ++k) EXPECT_EQ(bool(grille->GetJoursLibres()[h][k]), h == 1 && k == 2) << h << k;
  // Configuration, printing, absences, certificate and grade book.
  EXPECT_EQ(xi->ParametresConfiguration()->GetDateFinSuspensionImport(), cDateFinSuspension);
  EXPECT_TRUE(xi->ParametresConfiguration()->GetParametresServiceParDefaut().AvecSousServices);
  EXPECT_TRUE(xi->ParametresImpression()->GetParamImpBulletin().ImprimerAnnotationBulletin);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetLettreTypeAbsenceDeMotifInconnu(), cLettreAbsence);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetSMSTypeRetardDeMotifInconnu(), cSMSRetard);
  EXPECT_EQ(xi->ParametresAbsenceEleve()->GetDureeRetardDefaut(), cDureeRetard);
  EXPECT_EQ(xi->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2), cSeuilA2);
  EXPECT_EQ(xi->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis), cSeuilAvis);
  EXPECT_EQ(xi->ParametresTessarin()->GetDateImport(), cDateCarnet);
  EXPECT_EQ(xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiService"), cCompteurServices);
  // The closing block.
  EXPECT_TRUE(xi->ParametresConfiguration()->GetGestionEntrepriseActive());
  EXPECT_EQ(xi->ParametresImpression()->GetImpressionSeuilAlarmeSurNombrePages(), 0u);
  EXPECT_EQ(xi->ParametresConfiguration()->GetNumeroCourrier(), cNumeroCourrier);
  // The count header is in the slot of the base's number, the others kept.
  ASSERT_EQ(entetes.size(), 4u);
  EXPECT_EQ(entetes[3], tete.Comptes);
  TypeEnteteComptesTessarin autre;
  autre.fill(0xAB);
  EXPECT_EQ(entetes[1], autre);
  // The data are older than the program; the versions are the net base's
  // own outside an agglomerated stream.
  EXPECT_TRUE(essai.Base->EstOperationEnCours(onb_ConversionDonnees));
  EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(essai.Base->GetVersionDonnees(), u".", 0), u"9.0.5.3");
}

TEST(LecteurParametresTessarinAncien, VersionsDeLaTete) {
  struct Cas {
    std::array<uint8_t, 4> Version;
    TypeCauseAbandonLecture Cause;  // PasDErreur: read
  };
  const Cas cas[] = {
      {{21, 0, 0, 200}, TypeCauseAbandonLecture::PasDErreur},
      {{21, 0, 1, 0}, TypeCauseAbandonLecture::VersionUlterieure},
      {{7, 0, 0, 0}, TypeCauseAbandonLecture::VersionTropAncienne},
      {{8, 0, 0, 0}, TypeCauseAbandonLecture::PasDErreur},
  };
  for (const Cas& c : cas) {
    TInterfaceUtilisateurEnregistreeEssai utilisateur;
    TBaseCarnetEssai essai({c.Version[0], c.Version[1], c.Version[2], c.Version[3]});
    TTeteCarnetEssai tete;
    tete.Version = c.Version;
    if (!tete.Avant11()) {
      // Later files keep the label and grade-book groups in their current
      // layouts; a base that went through them gives their bytes.
      TBaseCarnetEssai source({21, 0, 0, 200});
      source.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 88);
      tete.GroupeLibelles = OctetsGroupeCarnet(source, u"LIBL");
      tete.GroupeCarnet = OctetsGroupeCarnet(source, u"TESSARIN");
    }
    TypeTableEntetesComptesTessarin entetes;
    TBytesStream flux(tete.Octets());
    try {
      LireTeteCarnet(essai, {}, entetes, &flux);
      EXPECT_EQ(c.Cause, TypeCauseAbandonLecture::PasDErreur);
      EXPECT_EQ(flux.GetPosition(), flux.GetSize());
      EXPECT_TRUE(utilisateur.Interface->Messages.empty());
      EXPECT_EQ(essai.Xi->ParametresAnnee()->GetAnneeScolaire(), u"2008-2009");
      EXPECT_EQ(essai.Xi->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis),
                CarnetAncienEssai::cSeuilAvis);
      EXPECT_EQ(essai.Xi->ParametresConfiguration()->GetNumeroCourrier(), CarnetAncienEssai::cNumeroCourrier);
      if (!tete.Avant11()) {
        EXPECT_EQ(essai.Xi->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->GetCompteur(u"TXiDevoir"), 88u);
        EXPECT_TRUE(essai.Xi->ParametresImpression()->GetParamImpBulletin().ImprimerAnnotationBulletin);
      }
      // From 21.0.0 on the data are not older than the program.
      EXPECT_EQ(essai.Base->EstOperationEnCours(onb_ConversionDonnees), tete.Avant11());
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_EQ(e.GetCause(), c.Cause) << int(c.Version[0]);
      ASSERT_EQ(utilisateur.Interface->Messages.size(), 1u);
      EXPECT_EQ(utilisateur.Interface->Messages[0], e.Message());
      // Refused on the header block: nothing further was read.
      EXPECT_EQ(flux.GetPosition(), 66);
    }
  }
}

TEST(LecteurParametresTessarinAncien, FinsDuFichier) {
  TTeteCarnetEssai complete;
  const std::vector<uint8_t> octets = complete.Octets();
  TTeteCarnetEssai sansConfiguration;
  sansConfiguration.AvecConfiguration = false;
  const std::vector<uint8_t> sansBloc = sansConfiguration.Octets();
  TTeteCarnetEssai sansLogo;
  sansLogo.AvecLogo = false;
  const std::vector<uint8_t> avantLogo = sansLogo.Octets();
  ASSERT_EQ(sansBloc.size() + 64, octets.size());
  ASSERT_EQ(avantLogo.size() + 4, sansBloc.size());
  struct Cas {
    const char* Nom;
    size_t Taille;
    bool Abandon;
    bool Configuration;
  };
  const Cas cas[] = {
      {"entier", octets.size(), false, true},
      {"bloc de configuration court", octets.size() - 1, false, false},
      {"sans bloc de configuration", sansBloc.size(), false, false},
      {"dans le logo", avantLogo.size() + 2, false, false},
      // The stream ends where the logo would start: the head ends there.
      {"juste avant le logo", avantLogo.size(), false, false},
      {"dans le groupe du carnet", avantLogo.size() - 1, true, false},
      {"dans l'en-tête des comptes", avantLogo.size() - 616 - 100, true, false},
      {"dans les dates de l'année", 66 + 4 + 41 + 16 + 20, true, false},
      {"dans le bloc d'en-tête", 30, true, false},
  };
  for (const Cas& c : cas) {
    TInterfaceUtilisateurEnregistreeEssai utilisateur;
    TBaseCarnetEssai essai({9, 0, 5, 3});
    TypeTableEntetesComptesTessarin entetes;
    const std::vector<uint8_t> coupe(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(c.Taille));
    try {
      LireTeteCarnet(essai, coupe, entetes);
      EXPECT_FALSE(c.Abandon) << c.Nom;
      EXPECT_TRUE(utilisateur.Interface->Messages.empty()) << c.Nom;
    } catch (const EExceptionAbandonLecture& e) {
      EXPECT_TRUE(c.Abandon) << c.Nom;
      EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::ErreurInconnue) << c.Nom;
      EXPECT_EQ(e.Message(), u"Chargement impossible : le fichier est altéré !") << c.Nom;
      EXPECT_EQ(utilisateur.Interface->Messages,
                std::vector<Chaine>{u"Chargement impossible : le fichier est altéré !"})
          << c.Nom;
    }
    EXPECT_EQ(essai.Xi->ParametresConfiguration()->GetNumeroCourrier() == CarnetAncienEssai::cNumeroCourrier,
              c.Configuration)
        << c.Nom;
  }
}

TEST(LecteurParametresTessarinAncien, VersionsPoseesDansUnFluxAgglomereSeulement) {
  // The base is of 9.0.5.2, the file of 9.0.5.3 (the same layouts).
  for (const bool agglomere : {false, true}) {
    TBaseCarnetEssai essai({9, 0, 5, 2});
    if (agglomere) essai.Base->DebuterOperation(onb_LectureFluxAgglomere);
    TTeteCarnetEssai tete;
    TypeTableEntetesComptesTessarin entetes;
    LireTeteCarnet(essai, tete.Octets(), entetes);
    EXPECT_EQ(Type_ProduitMorvaneKelsa::NumerosVersionEnChaine(essai.Base->GetVersionDonnees(), u".", 0),
              agglomere ? u"9.0.5.3" : u"9.0.5.2");
    if (agglomere) essai.Base->TerminerOperation(onb_LectureFluxAgglomere);
  }
}

}  // namespace LecteurParametresTessarinAncienTest
