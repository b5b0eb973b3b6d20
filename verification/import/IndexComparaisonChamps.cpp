#include "verification/import/IndexComparaisonChamps.h"

#include "platform/Format.h"
#include "verification/import/RessourcesImport.h"

MK_DEFINIR_CLASSE(TIndexComparaisonChamps, TIndexComparaison_, nullptr)

std::unique_ptr<TIndexComparaisonChamps> TIndexComparaisonChamps::Creer(TXi* AXi, const TTableauInfosChamps& AChamps) {
  for (const TInfoChamp* champ : AChamps)
    if (champ == nullptr || champ->Comparateur() == nullptr)
      throw EExceptionErreurCreationIndex(Format(LoadResString(rsIndexComparaisonChampSansComparaison),
                                                 {AXi->ClassName(), champ != nullptr ? champ->NomChamp() : Chaine()}));
  std::unique_ptr<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisInfosChamps(AChamps);
  return std::unique_ptr<TIndexComparaisonChamps>(new TIndexComparaisonChamps(AXi, comparateur.release()));
}

TIndexComparaisonChamps::TIndexComparaisonChamps(TXi* AXi, TComparateurChamps* AComparateur)
    : TIndexComparaison_(AXi, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr,
                         std::unique_ptr<TComparateurChamps>(AComparateur), &TIndexComparaisonChamps::Comparer,
                         AComparateur, AComparateur->GetChamps()) {
  // The table's articles enter as creations do: a non-unique index keeps
  // them pending and places them all in one sort at its first read.
  for (uint32_t numero : *AXi) {
    AvantCreation(numero, AXi->RecordDeNumero(numero));
    ApresCreation(numero);
  }
}

TIndexComparaisonChamps::~TIndexComparaisonChamps() { FXi->RetirerHook(this); }

int32_t TIndexComparaisonChamps::Comparer(const void* AData, const void* ARecord1, const void* ARecord2,
                                          int32_t ANbChamps) {
  return static_cast<const TComparateurChamps*>(AData)->ComparerArticles(ARecord1, ARecord2, ANbChamps);
}

TTableauInfosChamps TIndexComparaisonChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  return FComparateur->CompareContenus_(AContenu1, AContenu2);
}

Chaine TIndexComparaisonChamps::ToString() const {
  Chaine texte = ClassName();
  texte += u' ';
  texte += FComparateur->ToString();
  return texte;
}
