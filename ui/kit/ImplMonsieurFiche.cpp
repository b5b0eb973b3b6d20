#include "ui/kit/ImplMonsieurFiche.h"

#include <memory>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "platform/FluxRessource.h"
#include "shell/ModulesProgramme.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/LecteurDescription.h"
#include "ui/kit/MKCadreTraductionEditeur.h"

MK_DEFINIR_CLASSE(TMonsieurFiche, TObjetInterfacable, nullptr)

namespace I_MonsieurFiche {

IPtr<IMonsieurFiche> MonsieurFiche() { return GetExtensionTypee<IMonsieurFiche>(); }

}  // namespace I_MonsieurFiche

TMonsieurFiche::TMonsieurFiche() : TObjetInterfacable(true) {}

bool TMonsieurFiche::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TMonsieurFiche, IMonsieurFiche>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

int32_t TMonsieurFiche::Afficher(const Chaine& AIdentifiant) {
  if (AIdentifiant.empty()) return 0;
  const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin();
  if (!skins) return 0;
  int32_t reponse = 0;
  // Whatever fails here (a box that cannot be made or shown) shows nothing
  // more and answers 0, as a help button's click must not fail its window.
  try {
    auto composant = std::make_unique<TMKTraductionEditeur>(nullptr, true, skins->GetSkinDataDialogue());
    if (composant->ChargerDepuisRessource(AIdentifiant) && composant->Boite() != nullptr) {
      if (ApresLecture != nullptr) ApresLecture(*composant);
      TMKCustomBoiteDeDialogue& boite = *composant->Boite();
      boite.Afficher();
      reponse = ReponseBoutonDialogue(boite.BoutonPresse());
    }
  } catch (const std::exception&) {
    reponse = 0;
  }
  return reponse;
}

void TMonsieurFiche::GetTitre(const Chaine& AIdentifiant, Chaine& ATitre) {
  ATitre.clear();
  // A missing or unreadable resource gives an empty title.
  try {
    TResourceStream flux(ModulesProgramme::DossierDuModule(ModulesProgramme::HInstance()), AIdentifiant, u"DFM");
    std::string octets(static_cast<size_t>(std::min<int64_t>(flux.GetSize(), LecteurDescription::cTailleMax)), '\0');
    flux.Read(octets.data(), static_cast<int32_t>(octets.size()));
    ATitre = LecteurDescription::TitreDeDescription(DepuisAnsi(octets));
  } catch (const std::exception&) {
    ATitre.clear();
  }
}
