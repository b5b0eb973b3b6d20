#include "foundation/ConteneurParametre.h"

#include "foundation/InfoParametreServiceInvocable.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TConteneurParametre, TObject, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireConteneurs, TObject, nullptr)

TConteneurParametre::TConteneurParametre(const Chaine& ANom) : FNom(ANom) {}

TGestionnaireConteneurs::~TGestionnaireConteneurs() = default;

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* ADescription) {
  if (TConteneurParametre* conteneur = Chercher(ADescription)) return conteneur;
  // The description may register the containers of its parts first: the
  // new container is registered only once it exists.
  std::unique_ptr<TConteneurParametre> conteneur(ADescription->CreerConteneur(this));
  TConteneurParametre* resultat = conteneur.get();
  FConteneurs.emplace(ADescription, std::move(conteneur));
  return resultat;
}

TConteneurParametre* TGestionnaireConteneurs::Chercher(TInfoParametreServiceInvocable* ADescription) const {
  const auto it = FConteneurs.find(ADescription);
  return it == FConteneurs.end() ? nullptr : it->second.get();
}

void TGestionnaireConteneurs::Ajouter(TInfoParametreServiceInvocable* ADescription, TConteneurParametre* AConteneur) {
  std::unique_ptr<TConteneurParametre> conteneur(AConteneur);
  if (!FConteneurs.emplace(ADescription, std::move(conteneur)).second)
    throw EListError(LoadResString(rsDoublonsNonAutorises));
}
