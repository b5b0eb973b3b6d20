#include "platform/FluxRessource.h"

#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(EResNotFound, Exception, nullptr)
MK_DEFINIR_CLASSE(TResourceStream, TCustomMemoryStream, nullptr)

namespace {

bool EstNomSimple(ChaineVue ANom) {
  return !ANom.empty() && ANom != u"." && ANom != u".." && EstNomRelatifConfine(ANom) &&
         ANom.find_first_of(u"/\\") == ChaineVue::npos;
}

}  // namespace

TResourceStream::TResourceStream(const Chaine& AModule, const Chaine& ANom, const Chaine& AType) {
  const Chaine nom = UpperCase(ANom);
  const Chaine type = UpperCase(AType);
  TInfosEntree infos;
  Chaine chemin = AvecBarresObliques(AModule);
  if (!chemin.empty() && chemin.back() != u'/') chemin += u'/';
  chemin += type + u'/' + nom;
  if (!EstNomSimple(nom) || !EstNomSimple(type) || !LireInfosEntree(chemin, infos) || infos.EstRepertoire) {
    throw EResNotFound(Format(LoadResString(rsRessourceIntrouvable), {ANom}));
  }
  TFileStream fichier(chemin, TFileStream::fmOpenRead);
  FDonnees.resize(static_cast<size_t>(fichier.GetSize()));
  if (!FDonnees.empty()) fichier.ReadBuffer(FDonnees.data(), static_cast<int32_t>(FDonnees.size()));
  SetPointer(FDonnees.data(), static_cast<int64_t>(FDonnees.size()));
}

int32_t TResourceStream::Write(const void*, int32_t) { throw EStreamError(LoadResString(rsEcritureFluxRessource)); }
