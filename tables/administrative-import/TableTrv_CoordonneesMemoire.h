#pragma once
// Contact details held apart from the base's addresses (those of the pupils
// of the administrative import), in the addresses' record. Several rows may
// carry the same ident: the ident index is not unique and answers the first
// row in article-number order. The table restricts no change and has no
// built-in row. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/people/TableTrv_Coordonnees.h"

class TXiDepartement;
class TXiPays;
class TXiVille;

class TXiCoordonneesMemoire_Base : public TXiClientServeur<TypeCoordonnees> {
  MK_CLASSE(TXiCoordonneesMemoire_Base);

 public:
  TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles);

  // Department, country and town, each with null allowed.
  void DeclarerReferences() override;
  TypeModeIndexation ModeIndexationIdent() const override;

  // The rows that refer to that country or town, in index order.
  TypeListeCardinal GetCoordonneesDePays(uint32_t ANumeroPays);
  TypeListeCardinal GetCoordonneesDeVille(uint32_t ANumeroVille);

  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
  TIndexComparaison<TypeCoordonnees>* FIndexDepartement;  // non-unique
  TIndexComparaison<TypeCoordonnees>* FIndexPays;         // non-unique
  TIndexComparaison<TypeCoordonnees>* FIndexVille;        // non-unique
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
  MK_CLASSE(TXiCoordonneesMemoire);

 public:
  TXiCoordonneesMemoire(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles);
};
