#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_OBJET_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)

void TCompteurIdentBaseDOrigine::SetCompteur(const Chaine& ANomTable, uint32_t ACompteur) {
  for (auto& [nom, compteur] : FEntrees)
    if (nom == ANomTable) {
      compteur = ACompteur;
      return;
    }
  FEntrees.emplace_back(ANomTable, ACompteur);
}

uint32_t TCompteurIdentBaseDOrigine::GetCompteur(const Chaine& ANomTable) const {
  for (const auto& [nom, compteur] : FEntrees)
    if (nom == ANomTable) return compteur;
  return 0;
}

void TCompteurIdentBaseDOrigine::Vider() { FEntrees.clear(); }

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  AFormatter->WriteLongInt(static_cast<int32_t>(FEntrees.size()));
  for (const auto& [nom, compteur] : FEntrees) {
    AFormatter->WriteString(nom);
    AFormatter->WriteLongWord(compteur);
  }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  FEntrees.clear();
  try {
    int32_t nombre = 0;
    ExigerLecture(AFormatter->ReadLongInt(nombre));
    // An entry takes at least its string's length and its counter.
    VerifierNombreElementsLu(AFormatter, nombre, 8);
    for (int32_t i = 0; i < nombre; ++i) {
      Chaine nom;
      uint32_t compteur = 0;
      ExigerLecture(AFormatter->ReadString(nom));
      ExigerLecture(AFormatter->ReadLongWord(compteur));
      SetCompteur(nom, compteur);
    }
  } catch (...) {
    // Never half an association: the import would take counters for true.
    FEntrees.clear();
    throw;
  }
}

void DeclarerCompteurIdentBaseDOrigine() { TCompteurIdentBaseDOrigine::GetMetaInfoClasse(); }
