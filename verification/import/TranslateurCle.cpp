#include "verification/import/TranslateurCle.h"

#include "foundation/AssociationCardinalCardinal.h"

MK_DEFINIR_CLASSE(TTranslateurCle, TAssociationStringObject, nullptr)

TTranslateurCle::TTranslateurCle() : TAssociationStringObject(true, false) {}

TAssociationCardinalCardinal* TTranslateurCle::Table(const Chaine& ANomClasse) const {
  return static_cast<TAssociationCardinalCardinal*>(Valeur(ANomClasse));
}

void TTranslateurCle::AjouterCorrespondance(const Chaine& ANomClasse, uint32_t ASource, uint32_t ADestination) {
  TAssociationCardinalCardinal* table = Table(ANomClasse);
  if (table == nullptr) {
    table = new TAssociationCardinalCardinal(0, false);
    Associer(ANomClasse, table);
  }
  table->Associer(ASource, ADestination);
}

void TTranslateurCle::RetirerCorrespondance(const Chaine& ANomClasse, uint32_t ASource) {
  if (TAssociationCardinalCardinal* table = Table(ANomClasse))
    table->Associer(ASource, 0);
}

bool TTranslateurCle::TrouverCorrespondance(const Chaine& ANomClasse, uint32_t ASource,
                                            uint32_t& ADestination) const {
  const TAssociationCardinalCardinal* table = Table(ANomClasse);
  if (table == nullptr || !table->Existe(ASource))
    return false;
  ADestination = table->Valeur(ASource);
  return true;
}

bool TTranslateurCle::Traduire(const Chaine& ANomClasse, uint32_t& ANumero) const {
  return TrouverCorrespondance(ANomClasse, ANumero, ANumero);
}
