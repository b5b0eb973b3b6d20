#include "http/ApplicationVlmeBase.h"

#include "base/MajGlobalesTablesXiViramel.h"
#include "datacore/ListeNetBases.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"

MK_DEFINIR_CLASSE(TApplicationVlmeBase, TApplicationVlme, nullptr);

void TApplicationVlmeBase::Initialiser() {
  TApplicationVlme::Initialiser();
  // Made through Creer, which declares the globals (the program's array of
  // bases among them) once the object is complete.
  TSingletonListeNetBases::GetListeNetBases()->SetMajGlobalesTablesXi(
      TMajGlobalesTablesXi::Creer<TMajGlobalesTablesXiViramel>());
  auto* persistance =
      new TPersistanceParametresApplicatif(Chaine(), IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration));
  IPtr<IPersistanceParametresApplicatif> parametres(persistance);
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, parametres);
  if (!TFile::Exists(persistance->NomFichier())) parametres->Enregistrer();
}

void TApplicationVlmeBase::Arreter() {
  TSingletonListeNetBases::GetListeNetBases()->SetMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>());
  TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  TApplicationVlme::Arreter();
}
