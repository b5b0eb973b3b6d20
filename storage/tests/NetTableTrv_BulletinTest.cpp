#include "storage/marks/NetTableTrv_Bulletin.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Bulletin.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/common/RessourcesTablesEnseignement.h"

namespace NetTableTrv_BulletinTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerBulletins(TNetBase* ANetBase) { TInstanciateurBulletin::Instancier(ANetBase); }

class TServiceBulletinEssai : public TObjetInterfacable, public IServiceBulletin {
 public:
  explicit TServiceBulletinEssai(TXiBulletin* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, uint32_t& ANumeroCree) override {
    TypeBulletin bulletin;
    FTable->InitialiserArticle(bulletin);
    bulletin.Ident = 300;
    bulletin.Nom = ANom;
    ANumeroCree = FTable->CreerArticle(bulletin);
  }
  void Modifier(uint32_t, TypeBulletin&) override { throw Exception(u"non attendu"); }
  void CreerSurModele(TypeBulletin&, uint32_t&) override { throw Exception(u"non attendu"); }
  void ModifierNom(uint32_t, const Chaine&) override { throw Exception(u"non attendu"); }
  void ModifierNumeroEntete(uint32_t, uint32_t) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"non attendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"non attendu");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceBulletinEssai, IServiceBulletin>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiBulletin* FTable;
};

std::string ZerosBulletin(size_t ANombre) { return std::string(2 * ANombre, '0'); }

std::string RepeterBulletin(const std::string& AHex, size_t ANombre) {
  std::string resultat;
  for (size_t i = 0; i < ANombre; ++i) resultat += AHex;
  return resultat;
}

// A text of the current formats: byte count, then the characters (ASCII).
std::string TexteBulletin(const std::string& ATexte) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string resultat = HexCardinal(static_cast<uint32_t>(ATexte.size()));
  for (unsigned char c : ATexte) {
    resultat += kHex[c >> 4];
    resultat += kHex[c & 15];
  }
  return resultat;
}

uint32_t CreerEnteteBulletin(TBaseXiTrv* ABase, uint32_t AIdent) {
  TypeEnteteCP entete;
  ABase->XiEntete()->InitialiserArticle(entete);
  entete.Ident = AIdent;
  entete.Libelle = u"En-tête " + IntToStr(AIdent);
  return ABase->XiEntete()->CreerArticle(entete);
}

uint32_t CreerBulletinEssai(TXiBulletin* ATable, const Chaine& ANom, TypeOrigineCreationBulletin AOrigine) {
  TypeBulletin bulletin;
  ATable->InitialiserArticle(bulletin);
  bulletin.Ident = 40 + ATable->NbArticles();
  bulletin.Nom = ANom;
  bulletin.OrigineCreation = AOrigine;
  return ATable->CreerArticle(bulletin);
}

struct CasClasseBulletin {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

// The stretch of the records of 20 and later from the origin to the
// certificates, as the tests store it: origin, name, 11 empty texts and
// flags with the addressee 2 and a trend (shown, by the class, tolerance
// 5), the second teachers' title "AB" shown, 3 titles, the mention title
// "M" shown, the ASSR title shown.
std::string MilieuBulletin(const std::string& AOrigine, const std::string& ANom) {
  return AOrigine + TexteBulletin(ANom) + TexteBulletin("") + "00" + TexteBulletin("") + ZerosBulletin(11) + "02" +
         ZerosBulletin(4) + TexteBulletin("") + ZerosBulletin(13) + "01" "02" "05000000" "00" +
         TexteBulletin("") + "00" + TexteBulletin("AB") + "01" + TexteBulletin("") + "00" + "03000000" +
         ZerosBulletin(7) + ZerosBulletin(11) + RepeterBulletin(TexteBulletin("") + "00", 7) + TexteBulletin("M") +
         "01" + "00000000" + TexteBulletin("") + "01" + RepeterBulletin(TexteBulletin("") + "00", 2);
}

// The footer blocks of the tests: the school-life block framed white, the
// others unframed black.
const std::string cEsthetiqueBulletin = "01FFFFFF00" + RepeterBulletin("0000000000", 7);

}  // namespace

TEST(NetTableTrv_Bulletin, ClasseSelonProduitEtVersion) {
  const CasClasseBulletin cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetBulletinAvant21_0_0"},
      {PMK_TARVIK, {21}, "TNetBulletin"},
      {PMK_QEL, {20}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetBulletinAvant21_0_0"},
      {PMK_QEL, {21, 0, 0}, "TNetBulletin"},
      {PMK_VIRAMEL, {10, 9}, "TNetBulletinVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetBulletinVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "TNetBulletinVLMAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetBulletinVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "TNetBulletinAvant21_0_0"},
      {PMK_VIRAMEL, {21}, "TNetBulletin"},
  };
  for (const CasClasseBulletin& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerBulletins);
    EXPECT_EQ(contexte.ClasseNetXi(u"BULLETIN"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Bulletin, OrigineDuNom) {
  EXPECT_EQ(NetTableTrv_Bulletin::OrigineDeNom(u"Standard"), OCB_Pre_Standard);
  EXPECT_EQ(NetTableTrv_Bulletin::OrigineDeNom(u"sTANDARD"), OCB_Pre_Standard);
  EXPECT_EQ(NetTableTrv_Bulletin::OrigineDeNom(u"Standard 2"), OCB_Utilisateur);
  EXPECT_EQ(NetTableTrv_Bulletin::OrigineDeNom(u""), OCB_Utilisateur);
}

TEST(NetTableTrv_Bulletin, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21}), DeclarerBulletins);
  const uint32_t entete = CreerEnteteBulletin(contexte.BaseXi.get(), 9);
  TypeBulletin bulletin{};
  bulletin.Ident = 1;
  bulletin.OrigineCreation = OCB_Pre_Standard;
  bulletin.Nom = u"Std";
  bulletin.AfficherDestinataire = AD_AfficherAdresse;
  bulletin.EvolutionEleve = TypeEvolutionEleve{true, TypeModeCalculEvolution::ComparaisonClasse, 5};
  bulletin.Appreciations[1] = TypeIntituleBulletin{u"AB", true};
  bulletin.NombreAppreciations = 3;
  bulletin.AppreciationsGenerales[AG_Mention] = TypeIntituleBulletin{u"M", true};
  bulletin.ASSR.Affiche = true;
  bulletin.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = true;
  bulletin.EsthetiqueBulletin[BPB_VieScolaire] = TypeEsthetiqueBulletin{true, 0x00FFFFFF};
  bulletin.AfficherECTS = true;
  bulletin.NomCoSignataire = u"CS";
  bulletin.AfficherCoSignature = true;
  bulletin.NumeroEntete = entete;
  const std::string hex = contexte.Ecrire(u"BULLETIN", &bulletin);
  const std::string attendu = "01000000" + MilieuBulletin("01", "Std") + ZerosBulletin(7) + "01" + ZerosBulletin(2) +
                              ZerosBulletin(3) + TexteBulletin("") + "00" + ZerosBulletin(6) + "00" +
                              cEsthetiqueBulletin + "01" + ZerosBulletin(5) + TexteBulletin("CS") + "01" "09000000";
  EXPECT_EQ(hex, attendu);
  // 234 bytes with empty texts: here 3 + 2 + 1 + 2 characters more.
  EXPECT_EQ(hex.size(), 2u * (234 + 8));
  TypeBulletin lu{};
  contexte.Lire(u"BULLETIN", hex, &lu);
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
  EXPECT_EQ(lu.Nom, u"Std");
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(lu.EvolutionEleve.Affiche);
  EXPECT_EQ(lu.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ComparaisonClasse);
  EXPECT_EQ(lu.EvolutionEleve.Tolerance, 5u);
  EXPECT_EQ(lu.Appreciations[1].IntituleBulletin, u"AB");
  EXPECT_TRUE(lu.Appreciations[1].Affiche);
  EXPECT_FALSE(lu.Appreciations[0].Affiche);
  EXPECT_EQ(lu.NombreAppreciations, 3u);
  EXPECT_EQ(lu.AppreciationsGenerales[AG_Mention].IntituleBulletin, u"M");
  EXPECT_TRUE(lu.AppreciationsGenerales[AG_Mention].Affiche);
  EXPECT_TRUE(lu.ASSR.Affiche);
  EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
  EXPECT_TRUE(lu.EsthetiqueBulletin[BPB_VieScolaire].AvecCadre);
  EXPECT_EQ(lu.EsthetiqueBulletin[BPB_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_TRUE(lu.AfficherECTS);
  EXPECT_EQ(lu.NomCoSignataire, u"CS");
  EXPECT_TRUE(lu.AfficherCoSignature);
  EXPECT_EQ(lu.NumeroEntete, entete);
  // An unknown letter header, a trend or an origin beyond its enumeration
  // are reported.
  std::string inconnue = attendu;
  inconnue.replace(inconnue.size() - 8, 8, "0A000000");
  EXPECT_THROW(contexte.Lire(u"BULLETIN", inconnue, &lu), Exception);
  std::string evolution = attendu;
  const size_t positionEvolution = attendu.find("01" "02" "05000000");
  ASSERT_NE(positionEvolution, std::string::npos);
  evolution.replace(positionEvolution + 2, 2, "03");
  EXPECT_THROW(contexte.Lire(u"BULLETIN", evolution, &lu), Exception);
  std::string origine = attendu;
  origine.replace(8, 2, "02");
  EXPECT_THROW(contexte.Lire(u"BULLETIN", origine, &lu), Exception);
}

TEST(NetTableTrv_Bulletin, AvantVingtEtUnOrigineDuNomEtEnTetePrincipal) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerBulletins);
  const uint32_t entete = CreerEnteteBulletin(contexte.BaseXi.get(), 4);
  contexte.BaseXi->XiEntete()->SetNumeroEntetePrincipal(entete);
  const std::string fin = ZerosBulletin(7) + "01" + ZerosBulletin(2) + "00" + TexteBulletin("") + "00" +
                          ZerosBulletin(6) + "00" + cEsthetiqueBulletin;
  // Stored as a user's model: "standard" makes it the built-in one.
  const std::string hex = "02000000" + MilieuBulletin("00", "standard") + fin;
  EXPECT_EQ(hex.size(), 2u * (217 + 11));
  TypeBulletin lu{};
  lu.AfficherECTS = true;
  lu.NomCoSignataire = u"avant";
  contexte.Lire(u"BULLETIN", hex, &lu);
  EXPECT_EQ(lu.Nom, u"standard");
  EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
  EXPECT_EQ(lu.NumeroEntete, entete);
  EXPECT_EQ(lu.Appreciations[1].IntituleBulletin, u"AB");
  EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
  EXPECT_EQ(lu.EsthetiqueBulletin[BPB_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_TRUE(lu.AfficherECTS);
  EXPECT_EQ(lu.NomCoSignataire, u"avant");
  // Stored as the built-in model, named otherwise: a user's; no main header.
  contexte.BaseXi->XiEntete()->SetNumeroEntetePrincipal(0);
  contexte.Lire(u"BULLETIN", "02000000" + MilieuBulletin("01", "Autre") + fin, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(lu.NumeroEntete, 0u);
}

namespace {

// A model of the grades product 11.x (AAvant12) or 12 to 19, named ANom,
// every pillar shown. The footer flags mark the unread ones set: expected
// are the address frame and the lateness set, the others clear.
std::string BulletinNotesCourt(bool AAvant12, const std::string& ANom) {
  const std::string intituleVide = HexCourte("", 127) + "00";
  const std::string pieds = AAvant12 ? "01" "00" "01" "00" "01" "01" "01" "01" "01" "00"
                                     : "01" "00" "01" "01" "00" "01" "01" "01" "01" "01" "00";
  const std::string esthetique = AAvant12 ? "01AABBCCFFFFFF00" + RepeterBulletin("0000000000000000", 7)
                                          : cEsthetiqueBulletin;
  return "06000000" + HexCourte(ANom, 20) + HexCourte("Bulletin", 40) + "01" + HexCourte("College", 30) +
         ZerosBulletin(11) + "01" + ZerosBulletin(2) + "01" + ZerosBulletin(2) + HexCourte("Mention", 40) +
         ZerosBulletin(13) + "01" "01" "07000000" + "00" + HexCourte("Prof", 127) + "01" +
         RepeterBulletin(intituleVide, 2) + "03000000" + ZerosBulletin(2) + pieds + ZerosBulletin(2) + "0001" +
         ZerosBulletin(7) + RepeterBulletin(intituleVide, 7) + HexCourte("Mention", 127) + "01" + "08000000" +
         HexCourte("Securite", 127) + "01" + RepeterBulletin(intituleVide, 2) + RepeterBulletin("01", 10) + "00" +
         HexCourte("Le principal", 40) + "01" + ZerosBulletin(6) + "00" + esthetique;
}

void VerifierBulletinNotesCourt(const TypeBulletin& ALu) {
  EXPECT_EQ(ALu.Ident, 6u);
  EXPECT_EQ(ALu.Titre, u"Bulletin");
  EXPECT_TRUE(ALu.AfficherEnTete);
  EXPECT_EQ(ALu.NomEntete, u"College");
  EXPECT_EQ(ALu.AfficherDestinataire, AD_AfficherNom);
  EXPECT_FALSE(ALu.AfficherDateDuJour);
  EXPECT_EQ(ALu.TexteMention, u"Mention");
  EXPECT_TRUE(ALu.EvolutionEleve.Affiche);
  EXPECT_EQ(ALu.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ComparaisonEleve);
  EXPECT_EQ(ALu.EvolutionEleve.Tolerance, 7u);
  EXPECT_EQ(ALu.Appreciations[0].IntituleBulletin, u"Prof");
  EXPECT_TRUE(ALu.Appreciations[0].Affiche);
  EXPECT_EQ(ALu.NombreAppreciations, 3u);
  EXPECT_FALSE(ALu.AfficherAbsences_Pied);
  EXPECT_TRUE(ALu.AfficherCadreAdresse);
  EXPECT_FALSE(ALu.AfficherAbsencesInjustifiees_Pied);
  EXPECT_TRUE(ALu.AfficherRetards_Pied);
  EXPECT_FALSE(ALu.AfficherHCoursManquees_Pied);
  EXPECT_FALSE(ALu.ParamAffSanctions.AfficherTotal);
  EXPECT_TRUE(ALu.ParamAffSanctions.AfficherDetail);
  EXPECT_EQ(ALu.AppreciationsGenerales[AG_Mention].IntituleBulletin, u"Mention");
  EXPECT_TRUE(ALu.AppreciationsGenerales[AG_Mention].Affiche);
  EXPECT_EQ(ALu.NombreAppreciationsGenerales, 8u);
  EXPECT_EQ(ALu.ASSR.IntituleBulletin, u"Securite");
  EXPECT_TRUE(ALu.AffichageCompetence.AfficherResultat);
  EXPECT_EQ(ALu.NomSignataire, u"Le principal");
  EXPECT_TRUE(ALu.AfficherSignature);
  EXPECT_TRUE(ALu.EsthetiqueBulletin[BPB_VieScolaire].AvecCadre);
  EXPECT_EQ(ALu.EsthetiqueBulletin[BPB_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_FALSE(ALu.EsthetiqueBulletin[BPB_BulletinDeClasse].AvecCadre);
  // What the format did not keep stays as it was.
  EXPECT_EQ(ALu.NumeroEntete, 77u);
  EXPECT_TRUE(ALu.AfficherEvaluations);
}

}  // namespace

TEST(NetTableTrv_Bulletin, NotesDouzeAVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12}), DeclarerBulletins);
  const std::string hex = BulletinNotesCourt(false, "STANDARD");
  ASSERT_EQ(hex.size(), 2u * 4081);
  TypeBulletin lu{};
  lu.NumeroEntete = 77;
  lu.AfficherEvaluations = true;
  contexte.Lire(u"BULLETIN", hex, &lu);
  EXPECT_EQ(lu.Nom, u"STANDARD");
  EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
  VerifierBulletinNotesCourt(lu);
  // Every pillar shown is kept, the personalised competences included.
  EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_Languefrancaise]);
  EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
  // A name longer than its capacity stops the reading.
  std::string long_ = hex;
  long_.replace(8, 4, "1500");
  EXPECT_THROW(contexte.Lire(u"BULLETIN", long_, &lu), Exception);
}

TEST(NetTableTrv_Bulletin, NotesOnzeSansCompetencesPersonnalisees) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerBulletins);
  const std::string hex = BulletinNotesCourt(true, "Modele");
  ASSERT_EQ(hex.size(), 2u * 4104);
  TypeBulletin lu{};
  lu.NumeroEntete = 77;
  lu.AfficherEvaluations = true;
  contexte.Lire(u"BULLETIN", hex, &lu);
  EXPECT_EQ(lu.Nom, u"Modele");
  EXPECT_EQ(lu.OrigineCreation, OCB_Utilisateur);
  VerifierBulletinNotesCourt(lu);
  EXPECT_TRUE(lu.AffichageCompetence.AfficherPilier[PC_Languefrancaise]);
  EXPECT_FALSE(lu.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees]);
}

TEST(NetTableTrv_Bulletin, NotesAvantOnzeDrapeauxFusionnes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerBulletins);
  // Flags in stored order: pupil's, class's, lowest and highest averages,
  // assessments, reminder, year, teacher, hours, general average,
  // coefficient, guardian, class size, repeating; absences and their
  // school-life twin, unjustified ones (2), lateness (2), unjustified
  // lateness (2), missed hours (2); birth, address, header, portrait, main
  // teacher, date, council date, regime, MEF, national number, rank,
  // previous school, follow-up.
  const std::string drapeaux = "00" "01" "00" "00" "00" "00" "01" "00" "00" "00" "00" "00" "00"
                               "00" "01" "00" "00" "00" "01" "00" "00" "00" "00"
                               "00" "01" "00" "00" "00" "00" "01" "00" "00" "00" "00" "00" "01";
  const std::string intitule = "01" "FFFF";
  const std::string hex = "05000000" + HexCourteAnsi("standard", 23) + "03000000" + HexCourteAnsi("Travail", 127) +
                          intitule + RepeterBulletin(HexCourteAnsi("", 127) + "00" "0000", 2) + "000000" +
                          "08000000" "02000000" + RepeterBulletin(HexCourteAnsi("", 127) + "00" "0000", 7) +
                          HexCourteAnsi("Mentions", 127) + intitule + "00010000000000" + drapeaux + "00" +
                          "01" "01" "0000" "07000000" + HexCourteAnsi("Le chef", 40) + HexCourteAnsi("College", 30) +
                          HexCourteAnsi("Vieux texte", 127) + intitule + "01" + "0101" + "0001" +
                          HexCourteAnsi("Vieux B2I", 127) + "00" "0000" + "01" + HexCourteAnsi("", 127) + intitule +
                          "01";
  ASSERT_EQ(hex.size(), 2 * sizeof(TypeNetBulletinVLMAvant11_0_0));
  TypeBulletin lu{};
  lu.AfficherECTS = true;
  contexte.Lire(u"BULLETIN", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Nom, u"standard");
  EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
  EXPECT_EQ(lu.NombreAppreciations, 3u);
  EXPECT_EQ(lu.Appreciations[0].IntituleBulletin, u"Travail");
  EXPECT_TRUE(lu.Appreciations[0].Affiche);
  EXPECT_FALSE(lu.Appreciations[1].Affiche);
  EXPECT_EQ(lu.NombreAppreciationsGenerales, 8u);
  EXPECT_EQ(lu.AppreciationsGenerales[AG_Mention].IntituleBulletin, u"Mentions");
  EXPECT_TRUE(lu.AppreciationsGenerales[AG_Mention].Affiche);
  EXPECT_FALSE(lu.AppreciationsGenerales[AG_Globale].Affiche);
  EXPECT_TRUE(lu.OrientationVisible[CO_DemandeFamilleT2]);
  EXPECT_FALSE(lu.OrientationVisible[CO_DemandeFamilleT3]);
  EXPECT_FALSE(lu.AfficherMoyenneEleve);
  EXPECT_TRUE(lu.AfficherMoyenneClasse);
  // The school-life twin alone sets the footer flag.
  EXPECT_TRUE(lu.AfficherAbsences_Pied);
  EXPECT_FALSE(lu.AfficherAbsencesInjustifiees_Pied);
  EXPECT_TRUE(lu.AfficherRetards_Pied);
  EXPECT_FALSE(lu.AfficherHCoursManquees_Pied);
  EXPECT_FALSE(lu.AfficherNaissance);
  EXPECT_FALSE(lu.AfficherEnTete);
  EXPECT_FALSE(lu.OrientationPortrait);
  EXPECT_TRUE(lu.AfficherDateConseil);
  EXPECT_FALSE(lu.AfficherEtabPrecedent);
  EXPECT_TRUE(lu.EvolutionEleve.Affiche);
  EXPECT_EQ(lu.EvolutionEleve.GenreEvolution, TypeModeCalculEvolution::ComparaisonEleve);
  EXPECT_EQ(lu.EvolutionEleve.Tolerance, 7u);
  EXPECT_EQ(lu.NomSignataire, u"Le chef");
  EXPECT_EQ(lu.NomEntete, u"College");
  EXPECT_TRUE(lu.AfficherPhotoEleve);
  EXPECT_TRUE(lu.ParamAffPunitions.AfficherTotal);
  EXPECT_TRUE(lu.ParamAffPunitions.AfficherDetail);
  EXPECT_FALSE(lu.ParamAffSanctions.AfficherTotal);
  EXPECT_TRUE(lu.AfficherNbPointsEleve);
  // The certificate titles are today's texts; only their display is read.
  EXPECT_EQ(lu.ASSR.IntituleBulletin, LoadResString(rsBulletinASSR));
  EXPECT_EQ(lu.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
  EXPECT_TRUE(lu.ASSR.Affiche);
  EXPECT_EQ(lu.B2I.IntituleBulletin, LoadResString(rsBulletinB2I));
  EXPECT_FALSE(lu.B2I.Affiche);
  EXPECT_EQ(lu.AFPS.IntituleBulletin, LoadResString(rsBulletinAFPS));
  EXPECT_TRUE(lu.AFPS.Affiche);
  // The row was first reset to a new model's settings.
  EXPECT_FALSE(lu.AfficherECTS);
  EXPECT_EQ(lu.Titre, LoadResString(rsBulletinTitreParDefaut));
  EXPECT_TRUE(lu.AfficherMoyenneEleveEnGras);
  // A trend beyond its enumeration is reported.
  std::string evolution = hex;
  evolution.replace(2 * 1529, 2, "03");
  EXPECT_THROW(contexte.Lire(u"BULLETIN", evolution, &lu), Exception);
}

TEST(NetTableTrv_Bulletin, AncienFormatNEcritPas) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerBulletins);
  TypeBulletin bulletin{};
  EXPECT_THROW(contexte.Ecrire(u"BULLETIN", &bulletin), Exception);
}

TEST(NetTableTrv_Bulletin, GestionnaireCreeLeBulletinStandard) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiBulletin* table = base->XiBulletin();
  std::unique_ptr<TGestionnaireArticlesInitiauxBulletin> gestionnaire(
      new TGestionnaireArticlesInitiauxBulletin(base.get(), false));
  // No service: the model is missing, nothing is raised.
  EXPECT_NO_THROW(gestionnaire->CreerArticlesInitiaux(false));
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(table->NumeroBulletinParDefaut(), 0u);
  TListeProxiesServicesInvocables services;
  IServiceBulletin& service = *new TServiceBulletinEssai(table);
  IInterface& proxy = service;
  services.RecenserProxy(IServiceBulletin::IID, &proxy);
  const uint32_t autre = CreerBulletinEssai(table, u"Autre", OCB_Utilisateur);
  base->SetServices(&services);
  // Never created in server-copy mode.
  gestionnaire->CreerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(table->NumeroBulletinParDefaut(), 0u);
  gestionnaire->CreerArticlesInitiaux(false);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 2u);
  const uint32_t standard = table->NumeroBulletinParDefaut();
  ASSERT_NE(standard, 0u);
  EXPECT_NE(standard, autre);
  TypeBulletin lu;
  table->LireArticle(standard, lu);
  EXPECT_EQ(lu.Nom, LoadResString(rsBulletinStandard));
  EXPECT_EQ(lu.OrigineCreation, OCB_Pre_Standard);
  EXPECT_FALSE(table->EstModifiable(standard));
  EXPECT_FALSE(table->EstSupprimable(standard));
  EXPECT_TRUE(table->EstModifiable(autre));
  // Run again: found by origin, nothing more.
  gestionnaire->CreerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 2u);
  EXPECT_EQ(table->NumeroBulletinParDefaut(), standard);
}

TEST(NetTableTrv_Bulletin, GestionnaireAdopteLeModeleStandardHorsCopieServeur) {
  for (const bool serveur : {true, false}) {
    std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
    TXiBulletin* table = base->XiBulletin();
    const uint32_t utilisateur = CreerBulletinEssai(table, u"Standard", OCB_Utilisateur);
    std::unique_ptr<TGestionnaireArticlesInitiauxBulletin> gestionnaire(
        new TGestionnaireArticlesInitiauxBulletin(base.get(), false));
    gestionnaire->CreerArticlesInitiaux(serveur);
    EXPECT_EQ(table->NbArticles(), 1u) << serveur;
    EXPECT_EQ(table->NumeroBulletinParDefaut(), utilisateur) << serveur;
    EXPECT_FALSE(table->EstSupprimable(utilisateur)) << serveur;
    TypeBulletin lu;
    table->LireArticle(utilisateur, lu);
    // Only found in server-copy mode: the rows of the main server are kept
    // as they came.
    EXPECT_EQ(lu.OrigineCreation, serveur ? OCB_Utilisateur : OCB_Pre_Standard) << serveur;
  }
}

}  // namespace NetTableTrv_BulletinTest
