#pragma once
// ENT settings of their own for a test, in a parameter file of a test
// folder, registered under IGestionParametresENT while the object lives.
#include "foundation/DictionnaireExtensions.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "web/ParametresENT.h"
#include "web/tests/PersistanceEssai.h"

struct TParametresENTEssai {
  TParametresENTEssai()
      : Persistance(new TPersistanceEssai(Dossier.CheminU("programme/Serveur.xcfg"), false)),
        Parametres(new TParametresENT(IPtr<IPersistanceParametresApplicatif>(Persistance.get()))) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionParametresENT::IID, IPtr<IInterface>(static_cast<IGestionParametresENT*>(Parametres.get())));
  }
  ~TParametresENTEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID); }
  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  IPtr<TParametresENT> Parametres;
};
