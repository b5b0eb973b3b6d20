#include "tables/common/CleIndex.h"

#include <cstring>

#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "tables/common/RessourcesTablesReference.h"

namespace {

[[noreturn]] void ValeurIncompatible(const TInfoChamp* AChamp) {
  throw EArgumentException(
      Format(LoadResString(rsValeurCleIncompatible), {AChamp != nullptr ? AChamp->NomChamp() : Chaine(u"?")}));
}

bool EstChampTexte(const TTypeInfo& AType) {
  return (AType.Kind == tkUString || AType.Kind == tkWString) && AType.Taille == static_cast<int32_t>(sizeof(Chaine));
}

void EcrireValeur(void* ARecord, const TInfoChamp* AChamp, const TValeurCle& AValeur) {
  const TTypeInfo* type = AChamp != nullptr ? AChamp->TypeInfo() : nullptr;
  if (type == nullptr) ValeurIncompatible(AChamp);
  void* champ = static_cast<uint8_t*>(ARecord) + AChamp->Offset();
  switch (type->Kind) {
    case tkUString:
    case tkWString:
      if (AValeur.Genre() != TValeurCle::gvcTexte || !EstChampTexte(*type)) ValeurIncompatible(AChamp);
      static_cast<Chaine*>(champ)->assign(AValeur.Texte());
      return;
    case tkInteger:
    case tkEnumeration:
    case tkChar:
    case tkWChar:
      // Out of range would silently be cut to the field's width and find
      // another key.
      if (AValeur.Genre() != TValeurCle::gvcEntier || AValeur.Entier() < type->Min || AValeur.Entier() > type->Max)
        ValeurIncompatible(AChamp);
      EcrireOrdinal(champ, *type, AValeur.Entier());
      return;
    case tkInt64:
      if (AValeur.Genre() != TValeurCle::gvcEntier) ValeurIncompatible(AChamp);
      {
        const int64_t v = AValeur.Entier();
        std::memcpy(champ, &v, sizeof v);
      }
      return;
    case tkFloat: {
      if (AValeur.Genre() == TValeurCle::gvcTexte) ValeurIncompatible(AChamp);
      const double v = AValeur.Genre() == TValeurCle::gvcReel ? AValeur.Reel() : static_cast<double>(AValeur.Entier());
      if (type->TypeFlottant == ftDouble && type->Taille == static_cast<int32_t>(sizeof(double))) {
        std::memcpy(champ, &v, sizeof v);
        return;
      }
      if (type->TypeFlottant == ftSingle && type->Taille == static_cast<int32_t>(sizeof(float))) {
        const float f = static_cast<float>(v);
        std::memcpy(champ, &f, sizeof f);
        return;
      }
      ValeurIncompatible(AChamp);
    }
    default:
      ValeurIncompatible(AChamp);
  }
}

}  // namespace

TCleIndex::TCleIndex(TIndexComparaison_* AIndex, const TValeurCle* AValeurs, int32_t ANbValeurs)
    : FIndex(AIndex), FAllocateur(&AIndex->Xi()->AllocateurBufferTmp()), FRecord(nullptr), FNbChamps(ANbValeurs) {
  const TTableauInfosChamps& champs = AIndex->ChampsCompares();
  // No value would compare every field (a count of 0 means all).
  if (ANbValeurs < 1) throw EArgumentException(Format(LoadResString(rsCleVide), {AIndex->ToString()}));
  if (ANbValeurs > static_cast<int32_t>(champs.size()))
    throw EArgumentException(Format(LoadResString(rsCleTropLongue),
                                    {ANbValeurs, AIndex->ToString(), static_cast<int32_t>(champs.size())}));
  FRecord = FAllocateur->AllouerBuffer(true);
  try {
    for (int32_t i = 0; i < ANbValeurs; ++i) EcrireValeur(FRecord, champs[static_cast<size_t>(i)], AValeurs[i]);
  } catch (...) {
    // The scratch record goes back to the table before the error leaves.
    FAllocateur->LibererBuffer(FRecord);
    throw;
  }
}

TCleIndex::~TCleIndex() { FAllocateur->LibererBuffer(FRecord); }

uint32_t NumeroDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle) {
  const TCleIndex cle(AIndex, ACle);
  return AIndex->NumeroPremierEgal(cle.Record(), cle.NbChamps());
}

void GetNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle,
                     TDynArray<uint32_t>& ANumeros) {
  const TCleIndex cle(AIndex, ACle);
  AIndex->GetNumerosEgaux(cle.Record(), cle.NbChamps(), ANumeros);
}

void AjouterNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle,
                         TypeListeCardinal& AListe) {
  const TCleIndex cle(AIndex, ACle);
  AIndex->AjouterNumerosEgaux(cle.Record(), cle.NbChamps(), AListe, 0);
}

TypeListeCardinal ListeNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle) {
  // Not through AjouterNumerosDeCle: a finder's hot path, one call less.
  const TCleIndex cle(AIndex, ACle);
  TypeListeCardinal liste;
  AIndex->AjouterNumerosEgaux(cle.Record(), cle.NbChamps(), liste, 0);
  return liste;
}

TDynArray<uint32_t> TableauNumerosDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle) {
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(AIndex, ACle, numeros);
  return numeros;
}

int32_t NbArticlesDeCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle) {
  const TCleIndex cle(AIndex, ACle);
  return AIndex->NbArticlesEgaux(cle.Record(), cle.NbChamps());
}

bool ExisteCle(TIndexComparaison_* AIndex, std::initializer_list<TValeurCle> ACle) {
  return NumeroDeCle(AIndex, ACle) != 0;
}

bool InitParcoursDeCle(TParcoursIndex& AParcours, TIndexComparaison_* AIndex,
                       std::initializer_list<TValeurCle> ACle) {
  const TCleIndex cle(AIndex, ACle);
  return InitParcoursIndexDepuisCle(AParcours, AIndex, cle.Record(), cle.NbChamps());
}
