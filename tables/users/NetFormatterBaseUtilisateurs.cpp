#include "tables/users/NetFormatterBaseUtilisateurs.h"

#include "datacore/NetBase.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Chaines.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter, nullptr)

void TNetFormatterBaseUtilisateurs::LireEntete(IPtr<IResultat>& AErreur) {
  TNetDatabaseFormatter::LireEntete(AErreur);
  const IPtr<INetFichier> fichier = Supports<INetFichier>(NetFichier());
  TNetBase* base = fichier ? fichier->GetNetBase() : nullptr;
  if (base == nullptr) return;
  const Chaine nomFichier = GetEnteteNetFichier().VersionBase.EnTypeVersion().NomApplication;
  if (!AnsiSameText(nomFichier, base->GetVersionProgramme().NomApplication))
    throw EExceptionLectureStream(IPtr<IResultat>(new TErreur(LoadResString(rsFichierProfilsMauvaisNomProduit))));
}

MK_DEFINIR_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass, nullptr)

void TListeNetFormatterClassBaseUtilisateurs::Declarer() {
  FClasseCourante = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FClasses = {FClasseCourante};
}
