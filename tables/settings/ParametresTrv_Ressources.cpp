#include "tables/settings/ParametresTrv_Ressources.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/settings/OutilsParametresTrv.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_DEFINIR_CLASSE(TParametresRessources, TParametresBase, nullptr)

namespace {

constexpr char16_t cClePatternNom[] = u"PatternNom";
constexpr char16_t cCleSuffixeNom[] = u"SuffixeNom";

// The keys of the part naming, in the record's order.
constexpr char16_t cClePrefixerAvecClasse[] = u"PrefAvecClasse";
constexpr char16_t cClePrefixerAvecMatiere[] = u"PrefAvecMatiere";
constexpr char16_t cClePrefixeStd[] = u"PrefStd";
constexpr char16_t cCleNomPartieFille[] = u"NomPartFille";
constexpr char16_t cCleNomPartieGarcon[] = u"NomPartGars";
constexpr char16_t cCleNomPartie1Tiers[] = u"NomPart1Tiers";
constexpr char16_t cCleNomPartie2Tiers[] = u"NomPart2Tiers";
constexpr char16_t cClePartitionDedoublement[] = u"PartitionDed";
constexpr char16_t cClePartitionUnTiersDeuxTiers[] = u"PartitionUnTiers2Tiers";
constexpr char16_t cClePartitionGarconsFilles[] = u"PartitionGarsFilles";
constexpr char16_t cClePartitionArbitraire[] = u"PartitionArb";
constexpr char16_t cClePrefixerPartiesDblAvecClasse[] = u"PrefPartiesDblAvecClasse";
constexpr char16_t cCleSuffixePartiesDbl[] = u"PrefSuffPartiesDebl";

// Room for every value of the part naming at once.
constexpr int32_t cCapaciteValeursNommageParties = 50;

// The four components as one little-endian word, first in the low byte.
uint32_t PatternEnCardinal(const TypePatternNommageGroupe& APattern) {
  uint32_t valeur = 0;
  for (size_t i = 0; i < APattern.size(); ++i) valeur |= static_cast<uint32_t>(APattern[i]) << (8 * i);
  return valeur;
}

void VerifierComposant(uint32_t AComposant) {
  if (AComposant > eongNumParClasse)
    throw ERangeError(Format(LoadResString(rsNommageGroupeComposantIncorrect), {static_cast<long long>(AComposant)}));
}

TypePatternNommageGroupe CardinalEnPattern(uint32_t AValeur) {
  TypePatternNommageGroupe pattern{};
  for (size_t i = 0; i < pattern.size(); ++i) {
    const uint32_t composant = (AValeur >> (8 * i)) & 0xFF;
    VerifierComposant(composant);
    pattern[i] = static_cast<TEnumOptionsNomGroupe>(composant);
  }
  return pattern;
}

// Appends the value under its key when the field changes.
void ComparerBooleen(Boolean AAncien, Boolean ANouveau, const Chaine& ACle, TTableauParametres& AValeurs,
                     int32_t& ANombre) {
  if (BooleensDifferents(AAncien, ANouveau))
    TParametresBase::AjouterParametre(AValeurs, TParametresBase::CreerParametreBooleen(ANouveau, ACle), ANombre);
}

void ComparerTexte(const Chaine& AAncien, const Chaine& ANouveau, const Chaine& ACle, TTableauParametres& AValeurs,
                   int32_t& ANombre) {
  if (AAncien != ANouveau)
    TParametresBase::AjouterParametre(AValeurs, TParametresBase::CreerParametreChaine(ANouveau, ACle), ANombre);
}

}  // namespace

TParametresRessources::TParametresRessources() { Initialiser(); }

void TParametresRessources::Initialiser() {
  FNommageParties = NommagePartieParDefaut();
  FNommageGroupes = NommageGroupeParDefaut();
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  FQuotiteProfesseurParDefaut = pays.QuotiteProfesseurParDefautDef;
}

void TParametresRessources::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationNommageParties: {
      // Only the changed fields travel; the others keep the block's values.
      TypeNommagePartie nommage = FNommageParties;
      AParametres.TryGetBoolean(cClePrefixerAvecClasse, nommage.FPrefixerAvecClasse);
      AParametres.TryGetBoolean(cClePrefixerAvecMatiere, nommage.FPrefixerAvecMatiere);
      AParametres.TryGetChaine(cClePrefixeStd, nommage.FPrefixeStd);
      AParametres.TryGetChaine(cCleNomPartieFille, nommage.FNomPartieFille);
      AParametres.TryGetChaine(cCleNomPartieGarcon, nommage.FNomPartieGarcon);
      AParametres.TryGetChaine(cCleNomPartie1Tiers, nommage.FNomPartie1Tiers);
      AParametres.TryGetChaine(cCleNomPartie2Tiers, nommage.FNomPartie2Tiers);
      AParametres.TryGetChaine(cClePartitionDedoublement, nommage.FPartitionDedoublement);
      AParametres.TryGetChaine(cClePartitionUnTiersDeuxTiers, nommage.FPartitionUnTiersDeuxTiers);
      AParametres.TryGetChaine(cClePartitionGarconsFilles, nommage.FPartitionGarconsFilles);
      AParametres.TryGetChaine(cClePartitionArbitraire, nommage.FPartitionArbitraire);
      AParametres.TryGetBoolean(cClePrefixerPartiesDblAvecClasse, nommage.FPrefixerPartiesDblAvecClasse);
      AParametres.TryGetChaine(cCleSuffixePartiesDbl, nommage.FSuffixePartiesDbl);
      SetNommageParties(nommage);
      break;
    }
    case cOperationNommageGroupes: {
      TypeNommageGroupe nommage = FNommageGroupes;
      uint32_t pattern = 0;
      if (AParametres.TryGetCardinal(cClePatternNom, pattern)) nommage.PatternNom = CardinalEnPattern(pattern);
      AParametres.TryGetChaine(cCleSuffixeNom, nommage.SuffixeNom);
      SetNommageGroupes(nommage);
      break;
    }
    case cOperationQuotiteProfesseurParDefaut:
      SetQuotiteProfesseurParDefaut(TypeDuree::DepuisReel(AParametres.GetReal(u"")));
      break;
    default:
      // An operation of a newer program (or number 0): nothing to do here.
      break;
  }
}

void TParametresRessources::SetNommageParties(const TypeNommagePartie& ANommage) {
  const TypeNommagePartie& ancien = FNommageParties;
  TTableauParametres valeurs;
  valeurs.SetLength(cCapaciteValeursNommageParties);
  int32_t nombre = 0;
  ComparerBooleen(ancien.FPrefixerAvecClasse, ANommage.FPrefixerAvecClasse, cClePrefixerAvecClasse, valeurs, nombre);
  ComparerBooleen(ancien.FPrefixerAvecMatiere, ANommage.FPrefixerAvecMatiere, cClePrefixerAvecMatiere, valeurs,
                  nombre);
  ComparerTexte(ancien.FPrefixeStd, ANommage.FPrefixeStd, cClePrefixeStd, valeurs, nombre);
  ComparerTexte(ancien.FNomPartieFille, ANommage.FNomPartieFille, cCleNomPartieFille, valeurs, nombre);
  ComparerTexte(ancien.FNomPartieGarcon, ANommage.FNomPartieGarcon, cCleNomPartieGarcon, valeurs, nombre);
  ComparerTexte(ancien.FNomPartie1Tiers, ANommage.FNomPartie1Tiers, cCleNomPartie1Tiers, valeurs, nombre);
  ComparerTexte(ancien.FNomPartie2Tiers, ANommage.FNomPartie2Tiers, cCleNomPartie2Tiers, valeurs, nombre);
  ComparerTexte(ancien.FPartitionDedoublement, ANommage.FPartitionDedoublement, cClePartitionDedoublement, valeurs,
                nombre);
  ComparerTexte(ancien.FPartitionUnTiersDeuxTiers, ANommage.FPartitionUnTiersDeuxTiers,
                cClePartitionUnTiersDeuxTiers, valeurs, nombre);
  ComparerTexte(ancien.FPartitionGarconsFilles, ANommage.FPartitionGarconsFilles, cClePartitionGarconsFilles,
                valeurs, nombre);
  ComparerTexte(ancien.FPartitionArbitraire, ANommage.FPartitionArbitraire, cClePartitionArbitraire, valeurs,
                nombre);
  ComparerBooleen(ancien.FPrefixerPartiesDblAvecClasse, ANommage.FPrefixerPartiesDblAvecClasse,
                  cClePrefixerPartiesDblAvecClasse, valeurs, nombre);
  ComparerTexte(ancien.FSuffixePartiesDbl, ANommage.FSuffixePartiesDbl, cCleSuffixePartiesDbl, valeurs, nombre);
  if (nombre == 0) return;
  AvantModification();
  FNommageParties = ANommage;
  EnregistrerParametres(cOperationNommageParties, valeurs, nombre);
}

void TParametresRessources::SetNommageGroupes(const TypeNommageGroupe& ANommage) {
  for (TEnumOptionsNomGroupe composant : ANommage.PatternNom) VerifierComposant(composant);
  const bool patternChange = ANommage.PatternNom != FNommageGroupes.PatternNom;
  const bool suffixeChange = ANommage.SuffixeNom != FNommageGroupes.SuffixeNom;
  if (!patternChange && !suffixeChange) return;
  AvantModification();
  FNommageGroupes = ANommage;
  if (SansEnregistrement()) return;
  TTableauParametres valeurs;
  valeurs.SetLength(2);
  int32_t nombre = 0;
  if (patternChange)
    AjouterParametre(valeurs, CreerParametreCardinal(PatternEnCardinal(FNommageGroupes.PatternNom), cClePatternNom),
                     nombre);
  if (suffixeChange)
    AjouterParametre(valeurs, CreerParametreChaine(FNommageGroupes.SuffixeNom, cCleSuffixeNom), nombre);
  valeurs.SetLength(nombre);
  EnregistrerOperation(cOperationNommageGroupes, valeurs, false);
}

void TParametresRessources::SetQuotiteProfesseurParDefaut(const TypeDuree& AValeur) {
  if (AValeur.FValeur == FQuotiteProfesseurParDefaut.FValeur) return;
  AvantModification();
  FQuotiteProfesseurParDefaut = AValeur;
  if (!SansEnregistrement())
    EnregistrerOperation(cOperationQuotiteProfesseurParDefaut,
                         {CreerParametreReal(FQuotiteProfesseurParDefaut.FValeur, u"")}, false);
}
