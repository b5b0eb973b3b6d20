#include "tables/settings/ParametresTrv_Notation.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresNotation, TParametresBase, nullptr)

namespace {

constexpr uint32_t cDernierGenreHyperNote = static_cast<uint32_t>(TypeGenreHyperNote::SurLEtablissement);
constexpr uint32_t cDernierGenreNotation = static_cast<uint32_t>(TypeGenreNotation::Multiple);

Chaine CleAppreciation(int32_t AGenre) { return Format(u"App%d", {AGenre}); }

void VerifierGenreHyperNote(uint32_t AGenre) {
  if (AGenre > cDernierGenreHyperNote)
    throw ERangeError(Format(LoadResString(rsNotationGenreHyperNoteIncorrect), {static_cast<long long>(AGenre)}));
}

void VerifierGenreNotation(uint32_t AGenre) {
  if (AGenre > cDernierGenreNotation)
    throw ERangeError(Format(LoadResString(rsNotationGenreNotationIncorrect), {static_cast<long long>(AGenre)}));
}

}  // namespace

TParametresNotation::TParametresNotation() { Initialiser(); }

void TParametresNotation::Initialiser() {
  FGenreHyperNoteParDefaut = TypeGenreHyperNote::SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = cBaremeParDefaut;
  FTailleMaxAppreciation.fill(cTailleMaxAppreciationParDefaut);
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
}

void TParametresNotation::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationGenreHyperNoteParDefaut: {
      // Checked on the whole number: a byte cut from it could look valid.
      const uint32_t genre = AParametres.GetCardinal(u"");
      VerifierGenreHyperNote(genre);
      SetGenreHyperNoteParDefaut(static_cast<TypeGenreHyperNote>(genre));
      break;
    }
    case cOperationEcartHyperNoteHaut:
      SetEcartHyperNoteHaut(AParametres.GetCardinal(u""));
      break;
    case cOperationEcartHyperNoteBas:
      SetEcartHyperNoteBas(AParametres.GetCardinal(u""));
      break;
    case cOperationAfficherMoyenneGenerale:
      SetAfficherMoyenneGenerale(AParametres.GetBoolean(u""));
      break;
    case cOperationResultatAfficherRegroupement:
      SetResultatAfficherRegroupement(AParametres.GetBoolean(u""));
      break;
    case cOperationNotationParDefaut: {
      const uint32_t genre = AParametres.GetCardinal(u"");
      VerifierGenreNotation(genre);
      SetNotationParDefaut(static_cast<TypeGenreNotation>(genre));
      break;
    }
    case cOperationBaremeServiceNotation:
      SetBaremeServiceNotation(AParametres.GetCardinal(u""));
      break;
    case cOperationTailleMaxAppreciation: {
      // Only the changed elements travel; the others keep the block's values.
      TypeTaillesMaxAppreciation tailles = FTailleMaxAppreciation;
      for (int32_t genre = 0; genre < static_cast<int32_t>(tailles.size()); ++genre)
        AParametres.TryGetCardinal(CleAppreciation(genre), tailles[genre]);
      SetTailleMaxAppreciation(tailles);
      break;
    }
    case cOperationAfficherMoyenneAnnuelleDesServices:
      SetAfficherMoyenneAnnuelleDesServices(AParametres.GetBoolean(u""));
      break;
    case cOperationAfficherMoyenneGeneraleSuiviPluriannuel:
      SetAfficherMoyenneGeneraleSuiviPluriannuel(AParametres.GetBoolean(u""));
      break;
    case cOperationAfficherAbbreviationNiveauDAcquisition:
      SetAfficherAbbreviationNiveauDAcquisition(AParametres.GetBoolean(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreHyperNote AValeur) {
  VerifierGenreHyperNote(static_cast<uint32_t>(AValeur));
  if (AValeur == FGenreHyperNoteParDefaut) return;
  AvantModification();
  FGenreHyperNoteParDefaut = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationGenreHyperNoteParDefaut,
                         {CreerParametreCardinal(static_cast<uint32_t>(FGenreHyperNoteParDefaut), u"")}, false);
}

void TParametresNotation::SetEcartHyperNoteHaut(uint32_t AValeur) {
  ChangerCardinal(FEcartHyperNoteHaut, AValeur, cOperationEcartHyperNoteHaut);
}

void TParametresNotation::SetEcartHyperNoteBas(uint32_t AValeur) {
  ChangerCardinal(FEcartHyperNoteBas, AValeur, cOperationEcartHyperNoteBas);
}

void TParametresNotation::SetAfficherMoyenneGenerale(Boolean AValeur) {
  ChangerBooleen(FAfficherMoyenneGenerale, AValeur, cOperationAfficherMoyenneGenerale);
}

void TParametresNotation::SetResultatAfficherRegroupement(Boolean AValeur) {
  ChangerBooleen(FResultatAfficherRegroupement, AValeur, cOperationResultatAfficherRegroupement);
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation AValeur) {
  VerifierGenreNotation(static_cast<uint32_t>(AValeur));
  if (AValeur == FNotationParDefaut) return;
  AvantModification();
  FNotationParDefaut = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationNotationParDefaut,
                         {CreerParametreCardinal(static_cast<uint32_t>(FNotationParDefaut), u"")}, false);
}

void TParametresNotation::SetBaremeServiceNotation(uint32_t AValeur) {
  ChangerCardinal(FBaremeServiceNotation, AValeur, cOperationBaremeServiceNotation);
}

void TParametresNotation::SetTailleMaxAppreciation(const TypeTaillesMaxAppreciation& ATailles) {
  TTableauParametres valeurs;
  valeurs.SetLength(static_cast<int32_t>(ATailles.size()));
  int32_t nombre = 0;
  for (int32_t genre = 0; genre < static_cast<int32_t>(ATailles.size()); ++genre)
    if (ATailles[genre] != FTailleMaxAppreciation[genre])
      AjouterParametre(valeurs, CreerParametreCardinal(ATailles[genre], CleAppreciation(genre)), nombre);
  if (nombre == 0) return;
  AvantModification();
  FTailleMaxAppreciation = ATailles;
  EnregistrerParametres(cOperationTailleMaxAppreciation, valeurs, nombre);
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(Boolean AValeur) {
  ChangerBooleen(FAfficherMoyenneAnnuelleDesServices, AValeur, cOperationAfficherMoyenneAnnuelleDesServices);
}

void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(Boolean AValeur) {
  ChangerBooleen(FAfficherMoyenneGeneraleSuiviPluriannuel, AValeur, cOperationAfficherMoyenneGeneraleSuiviPluriannuel);
}

void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(Boolean AValeur) {
  ChangerBooleen(FAfficherAbbreviationNiveauDAcquisition, AValeur, cOperationAfficherAbbreviationNiveauDAcquisition);
}
