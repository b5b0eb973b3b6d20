// End to end on the generated school base: a base file written by the
// program of version 21.0.0.15 with change commands journalled after its
// data, opened by a program of the next version (21.0.1.0), which does not
// replay the commands of another version on its data and hands the file to
// its compaction service. The test conversion library converts it (the
// header's version becomes 21.0.1.0, "ConvAvant" becomes "ConvApres"), the
// reading starts again, replays the commands and succeeds: table by table,
// the base differs from the generated one by the journalled change alone, as
// the library rewrote it. The same file cut short is not converted, and
// stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/NetXi.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/ExceptionNet.h"
#include "foundation/I_Resultat.h"
#include "foundation/InformationApplication.h"
#include "foundation/InfosChamps.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Texte.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/ImplCompactageNetBase.h"
#include "verification/tests/CompactageEssai.h"

namespace CompactageBaseGenereeTest {

using namespace CompactageEssai;
using Lignes = std::vector<std::string>;

namespace {

// This program as its next version, 21.0.1.0, would describe itself.
class TInformationVersionSuivante : public TInformationApplicationJV {
 public:
  TInformationVersionSuivante() : TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA") {
    FVersion.Numeros = TypeNumerosVersion{21, 0, 1, 0};
  }
};

// The grades product's persistent base over its base object, as the
// program's instanciator builds the couple.
struct TCoupleVlm {
  explicit TCoupleVlm(int32_t ANumero) {
    auto* personnalisation = new TPersonnalisationViraMelEssai();
    Personnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
    BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(ANumero));
    Base = std::make_unique<TNetBaseClientServeurVLM>(ANumero, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                      nullptr, static_cast<IPersonnalisationNetBase*>(personnalisation),
                                                      0, BaseXi.get());
  }
  ~TCoupleVlm() {
    Base->FermerBase(false, 0, nullptr, 0);
    // The stored tables detach themselves from the tables: the base goes
    // first.
    Base.reset();
    BaseXi.reset();
  }
  IPtr<IInterface> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

TNetXi* NetXiDeTable(TNetBase* ABase, TXiClientServeur_* ATable) {
  for (int32_t i = 0; i < ABase->NbNetXi(); ++i)
    if (ABase->GetNetXi(i)->GetXi() == ATable) return ABase->GetNetXi(i);
  return nullptr;
}

// The test-only writer: the base file opened by the program of its own
// version, one change journalled after its data as a command (the long
// label of the first subject prefixed with "ConvAvant "). Answers the
// subject's number and its former label.
uint32_t JournaliserChangement(const Chaine& AFichier, Chaine& ALibelleAvant) {
  TCoupleVlm couple(0);
  IPtr<IResultat> erreur;
  couple.Base->Ouvrir(AFichier, {}, erreur, nullptr, 0, 0, nullptr);
  auto* matieres = static_cast<TXiMatiere*>(couple.BaseXi->GetTable(TXiMatiere::StaticClass()));
  TDynArray<uint32_t> numeros;
  matieres->GetNumerosArticles(numeros);
  const uint32_t numero = numeros[0];
  TypeMatiere matiere;
  matieres->LireArticle(numero, matiere);
  ALibelleAvant = matiere.LibelleLong;
  matiere.LibelleLong = u"ConvAvant " + matiere.LibelleLong;
  TNetXi* netMatieres = NetXiDeTable(couple.Base.get(), matieres);
  // A client-server base appends each change to its file as a command.
  couple.Base->SetModeClientServeur(true);
  std::vector<TCommandeModification*> commandes{new TCommandeModificationArticle(
      netMatieres, GMA_Modification, TArticleNetXiSerialise::CreerDepuisArticle(netMatieres, &matiere))};
  couple.Base->CommitCommandes(commandes, true, true);
  return numero;
}

// "<table> <number> <field>" for every article that exists in one base and
// not the other, and every field that differs, table by table in the
// bases' order.
Lignes Differences(TBaseXi& AAttendue, TBaseXi& ALue) {
  Lignes differences;
  if (AAttendue.NbTables() != ALue.NbTables()) return {"nombre de tables"};
  for (int32_t rang = 0; rang < AAttendue.NbTables(); ++rang) {
    TXiClientServeur_* attendue = AAttendue.GetTableParRang(rang);
    TXiClientServeur_* lue = ALue.GetTableParRang(rang);
    const std::string nom = VersUtf8(attendue->ClassName());
    if (nom != VersUtf8(lue->ClassName())) {
      differences.push_back(nom + " table");
      continue;
    }
    const uint32_t fin = std::max(attendue->PlusGrandNumero(), lue->PlusGrandNumero());
    for (uint32_t numero = 1; numero <= fin; ++numero) {
      const bool existe = attendue->ArticleExiste(numero);
      if (existe != lue->ArticleExiste(numero)) {
        differences.push_back(nom + " " + std::to_string(numero) + " existence");
      } else if (existe) {
        for (const TInfoChamp* champ : attendue->GetInfosChamps()->CompareContenus(
                 attendue->RecordDeNumero(numero), lue->RecordDeNumero(numero)))
          differences.push_back(nom + " " + std::to_string(numero) + " " + VersUtf8(champ->NomChamp()));
      }
    }
  }
  return differences;
}

// The generated base as "bases/Generee.vlm", and its copy "bases/Ecole.vlm"
// with one change journalled after its data (JournaliserChangement).
uint32_t GenererBaseJournalisee(const TDossierEssai& ADossier, Chaine& ALibelleAvant) {
  GenerateurBaseScolaire::PreparerProgramme();
  GenerateurBaseScolaire::TOptionsGeneration options;
  options.Graine = 11;
  options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
  options.Sortie = ADossier.Nom("bases/Generee.vlm");
  GenerateurBaseScolaire::Generer(options);
  std::filesystem::copy_file(ADossier.Chemin("bases/Generee.vlm"), ADossier.Chemin("bases/Ecole.vlm"));
  return JournaliserChangement(ADossier.Nom("bases/Ecole.vlm"), ALibelleAvant);
}

}  // namespace

TEST(CompactageBaseGeneree, LaBaseConvertieSeRelitAvecLeSeulChangementJournalise) {
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseSuivante.so", "versions 21.0.0.15\ncible 21.0.1.0\n");
  Chaine libelleAvant;
  const uint32_t numero = GenererBaseJournalisee(dossier, libelleAvant);
  const std::string ecrite = LireOctets(dossier.Chemin("bases/Ecole.vlm"));
  ASSERT_NE(ecrite, LireOctets(dossier.Chemin("bases/Generee.vlm")));
  ASSERT_NE(ecrite.find("ConvAvant"), std::string::npos);

  // Each base as the program of its version opens it.
  TCoupleVlm generee(1);
  IPtr<IResultat> erreurGeneree;
  generee.Base->Ouvrir(dossier.Nom("bases/Generee.vlm"), {}, erreurGeneree, nullptr, 0, 0, nullptr);
  const TInformationRemplacee versionSuivante(IPtr<IInformationApplication>(new TInformationVersionSuivante()));
  TCoupleVlm lue(0);
  lue.Base->SetCompactage(IPtr<ICompactageNetBase>(new TCompactageNetBase()));
  IPtr<IResultat> erreur;
  lue.Base->Ouvrir(dossier.Nom("bases/Ecole.vlm"), {}, erreur, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(lue.Base->EstChargee());

  const Lignes journal = dossier.Journal();
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[1], "version ConvBaseSuivante.so 0 21 0 0 15");
  EXPECT_EQ(journal[2], "convertir ConvBaseSuivante.so " + std::to_string(ecrite.size()));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), ecrite);
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")).substr(0, 276),
            FichierConverti(ecrite, {21, 0, 1, 0}).substr(0, 276));

  EXPECT_EQ(Differences(*generee.BaseXi, *lue.BaseXi),
            Lignes{"TXiMatiere " + std::to_string(numero) + " LibelleLong"});
  TypeMatiere matiere;
  static_cast<TXiMatiere*>(lue.BaseXi->GetTable(TXiMatiere::StaticClass()))->LireArticle(numero, matiere);
  EXPECT_EQ(VersUtf8(matiere.LibelleLong), "ConvApres " + VersUtf8(libelleAvant));

  // The same file cut short in its last command: the library does not
  // convert it, the reading is given up with the reason, and the file stays
  // as it was, without a backup.
  const std::string coupee = ecrite.substr(0, ecrite.size() - 5);
  EcrireOctets(dossier.Chemin("bases/Coupee.vlm"), coupee);
  TCoupleVlm relue(2);
  relue.Base->SetCompactage(IPtr<ICompactageNetBase>(new TCompactageNetBase()));
  try {
    relue.Base->Ouvrir(dossier.Nom("bases/Coupee.vlm"), {}, erreur, nullptr, 0, 0, nullptr);
    ADD_FAILURE() << "ouverte";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::ErreurInconnue);
    EXPECT_EQ(VersUtf8(e.Message()), "Votre installation ne vous permet pas de lire cette base !");
  }
  EXPECT_FALSE(relue.Base->EstChargee());
  const Lignes journalCoupee = dossier.Journal();
  EXPECT_NE(std::find(journalCoupee.begin(), journalCoupee.end(),
                      "convertir ConvBaseSuivante.so " + std::to_string(coupee.size())),
            journalCoupee.end());
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Coupee.vlm")), coupee);
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("bases/Coupee_CMD.bak")));
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole_CMD.bak")), ecrite);
}

// The same journalled file with no library that handles its version: the
// reading is given up for a base that is not compacted, and the message the
// user reads names the base's version and the program's, the two places of
// its text filled.
TEST(CompactageBaseGeneree, SansBibliothequeLeMessageNommeLesDeuxVersions) {
  TDossierEssai dossier;
  dossier.Installer(kEntiere, "programme", "ConvBaseAutre.so", "versions 9.9.9.9\ncible 21.0.1.0\n");
  Chaine libelleAvant;
  GenererBaseJournalisee(dossier, libelleAvant);
  const std::string ecrite = LireOctets(dossier.Chemin("bases/Ecole.vlm"));
  const TInformationRemplacee versionSuivante(IPtr<IInformationApplication>(new TInformationVersionSuivante()));
  TCoupleVlm lue(0);
  lue.Base->SetCompactage(IPtr<ICompactageNetBase>(new TCompactageNetBase()));
  IPtr<IResultat> erreur;
  try {
    lue.Base->Ouvrir(dossier.Nom("bases/Ecole.vlm"), {}, erreur, nullptr, 0, 0, nullptr);
    ADD_FAILURE() << "ouverte";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.GetCause(), TypeCauseAbandonLecture::CommandeSurConversion);
    EXPECT_EQ(VersUtf8(e.Message()),
              "La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version "
              "de VIRAMEL 2011 pour pouvoir l'ouvrir dans VIRAMEL 2011 - 0.1.0.");
  }
  EXPECT_FALSE(lue.Base->EstChargee());
  EXPECT_EQ(LireOctets(dossier.Chemin("bases/Ecole.vlm")), ecrite);
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("bases/Ecole_CMD.bak")));
}

// The causes the compaction gives up with keep their numbers: 9 for an
// unknown failure, 10 for a base that is not compacted; 8 is the cause that
// shows nothing.
TEST(CompactageBaseGeneree, NumerosDesCausesDAbandon) {
  EXPECT_EQ(static_cast<int>(TypeCauseAbandonLecture::ResterSilencieux), 8);
  EXPECT_EQ(static_cast<int>(TypeCauseAbandonLecture::ErreurInconnue), 9);
  EXPECT_EQ(static_cast<int>(TypeCauseAbandonLecture::CommandeSurConversion), 10);
}

}  // namespace CompactageBaseGenereeTest
