// The program's entry: makes the start-up declarations, creates the one
// application object, records it and runs its template; the exit finalisers
// then free every class-only singleton and the application itself.
#include "datacore/CommandeArticle.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Fichier.h"
#include "foundation/InformationApplication.h"
#include "shell/ApplicationVlme.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"
#include "shell/ServiceNTApplication.h"
#include "storage/DeclarationsStockage.h"
#include "tables/reference/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/reference/ResultatFichierExterne.h"

namespace {

// The web publication server's application until its own layer joins: the
// product-family application with the server's single-instance check, one
// copy per program folder.
class TApplicationServeurPublication : public TApplicationVlme {
 public:
  // The application's information, then the parameter file shared by every
  // settings group, are registered in the extension registry; a program
  // started without a parameter file writes it at once.
  void Initialiser() override {
    TApplicationVlme::Initialiser();
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    auto* persistance =
        new TPersistanceParametresApplicatif(Chaine(), IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration));
    IPtr<IPersistanceParametresApplicatif> parametres(persistance);
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, parametres);
    if (!TFile::Exists(persistance->NomFichier())) parametres->Enregistrer();
  }

  void Arreter() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TApplicationVlme::Arreter();
  }

  void Demarrer() override {
    TApplicationVlme::Demarrer();
    VerifierInstanceUnique(!EstLanceEnServiceNT(),
                           ApplicationCommuneMorvane::NomInstanceUnique(DisqueVolumeInformations::RepertoireApplication()),
                           1, Chaine());
  }
};

}  // namespace

int main() {
  DeclarerFondation();
  DeclarerResultatsBase();
  DeclarerCommandesModification();
  DeclarerResultatFichierExterne();
  DeclarerCompteurIdentBaseDOrigine();
  DeclarerStockage();
  BrancherServiceNTApplication();
  auto* application = new TApplicationServeurPublication();
  TInstanceApplicationMorvane::Enregistrer(application);
  application->Executer();
  ExecuterFinalisations();
  return 0;
}
