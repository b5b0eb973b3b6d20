#include "link/ConfigurationFichierExterneServeurHttp.h"

#include "foundation/CheminFichier.h"
#include "foundation/I_PersistanceParametresApplicatif.h"

MK_DEFINIR_CLASSE(TConfigurationFichierExterneServeurHttp, TConfigurationFichierExterneVlm, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurConfigurationFichierExterneServeurHttp, TInstanciateurConfigurationFichierExterneVlm,
                  nullptr)

TConfigurationFichierExterneServeurHttp::TConfigurationFichierExterneServeurHttp(TBaseXi* ABase)
    : TConfigurationFichierExterneVlm(ABase) {}

Chaine TConfigurationFichierExterneServeurHttp::RepertoireParametre(const Chaine& ACle) {
  IPtr<IPersistanceParametresApplicatif> persistance = PersistanceParametresApplicatif();
  if (!persistance) return Chaine();
  IDOMElement racine;
  persistance->Racine(racine);
  if (!racine) return Chaine();
  const TNoeudXml noeud = racine.SelectionnerNoeud(u"FICHIERSEXTERNES/" + ACle);
  return noeud ? noeud.Texte() : Chaine();
}

void TConfigurationFichierExterneServeurHttp::CompleterInfosGenre(TInfosGenreFichierExterne& AInfos) {
  Chaine cle;
  switch (AInfos.FGenre) {
    case 1:
      cle = u"DOCUMENTJOINT";
      break;
    case 6:
      cle = u"INTERNETCATEGORIE";
      break;
    case 7:
      cle = u"DOCJOINTETABLISSEMENT";
      break;
    default:
      TConfigurationFichierExterneVlm::CompleterInfosGenre(AInfos);
      return;
  }
  AInfos.FOptions.Inclure(OGFEX_APublier);
  const Chaine repertoire = RepertoireParametre(cle);
  if (!repertoire.empty()) {
    AInfos.FRepertoireRacinePrincipal = repertoire;
    return;
  }
  AInfos.FOptions.Inclure(OGFEX_ASynchroniser);
  AInfos.FOptions.Inclure(OGFEX_SuppressionFichiersObsoletes);
  AInfos.FRepertoireRacinePrincipal =
      TPath::Make(ImplConfigurationFichierExterne::RepertoireProgramme(), u"wwwroot");
}

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneServeurHttp::CreerConfiguration() {
  return IPtr<IConfigurationFichierExterne>(new TConfigurationFichierExterneServeurHttp(FBase));
}
