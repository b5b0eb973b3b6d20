#include "shell/GestionnaireInterlocuteurs.h"

#include "foundation/DictionnaireExtensions.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable, nullptr);

void TGestionnaireInterlocuteurs::AjouterInterlocuteur(TOpenArray<int32_t> AGenres,
                                                       const IPtr<IInterlocuteur>& AInterlocuteur) {
  for (int32_t genre : AGenres) {
    if (!FInterlocuteurs.try_emplace(genre, AInterlocuteur).second)
      throw EListError(LoadResString(rsDoublonsNonAutorises));
  }
}

bool TGestionnaireInterlocuteurs::GetInterlocuteur(int32_t AGenre, IPtr<IInterlocuteur>& AInterlocuteur) {
  AInterlocuteur = nullptr;
  const auto trouve = FInterlocuteurs.find(AGenre);
  if (trouve == FInterlocuteurs.end()) return false;
  AInterlocuteur = trouve->second;
  return true;
}

void TGestionnaireInterlocuteurs::Vider() {
  // Released outside the map, so that an interlocutor whose last release
  // comes back here finds a consistent manager.
  std::map<int32_t, IPtr<IInterlocuteur>> anciens;
  anciens.swap(FInterlocuteurs);
}

bool TGestionnaireInterlocuteurs::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireInterlocuteurs, IGestionnaireInterlocuteurs>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs() {
  return GetExtensionTypee<IGestionnaireInterlocuteurs>();
}
