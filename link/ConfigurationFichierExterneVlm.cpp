#include "link/ConfigurationFichierExterneVlm.h"

#include "base/BaseXiTrv.h"
#include "foundation/CheminFichier.h"
#include "platform/Conversions.h"
#include "tables/settings/ParametresTrv_Propriete.h"

MK_DEFINIR_CLASSE(TConfigurationFichierExterneVlm, TConfigurationFichierExterneTRV, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurConfigurationFichierExterneVlm, TInstanciateurConfigurationFichierExterneTRV, nullptr)

using ImplConfigurationFichierExterne::RepertoireConfigure;

TConfigurationFichierExterneVlm::TConfigurationFichierExterneVlm(TBaseXi* ABase)
    : TConfigurationFichierExterneTRV(ABase) {}

Chaine TConfigurationFichierExterneVlm::IdentifiantBase() const {
  auto* base = dynamic_cast<TBaseXiTrv*>(Base);
  const TParametresPropriete* propriete = base != nullptr ? base->ParametresPropriete() : nullptr;
  return UIntToStr(propriete != nullptr ? propriete->GetIdentificateur() : 0);
}

void TConfigurationFichierExterneVlm::Configurer(const Chaine& ANomFichierBase) {
  TConfigurationFichierExterneTRV::Configurer(ANomFichierBase);
  const Chaine n = IdentifiantBase();
  DeclarerGenre(1, RepertoireConfigure(u"DOCUMENTJOINT"), u"DocJoint\\" + n, Chaine());
  DeclarerGenre(6, RepertoireConfigure(u"INTERNETCATEGORIE"), u"InternetCategorie\\" + n, Chaine());
  DeclarerGenre(7, RepertoireConfigure(u"DOCJOINTETABLISSEMENT"), u"DocJointEtablissement\\" + n, Chaine());
}

Chaine TConfigurationFichierExterneVlm::GetRepertoireRacineCourrier() { return RepertoireConfigure(Chaine()); }

Chaine TConfigurationFichierExterneVlm::GetSousRepertoireCourrier() { return u"Courrier\\"; }

Chaine TConfigurationFichierExterneVlm::GetSousRepertoireOriginaux() {
  return TPath::Make(RepertoireConfigure(Chaine()), u"Originaux\\");
}

Chaine TConfigurationFichierExterneVlm::GetRepertoireRacineCourrierEnvoye() {
  return RepertoireConfigure(u"COURRIERARCHIVES");
}

Chaine TConfigurationFichierExterneVlm::GetSousRepertoireCourrierEnvoye() { return u"Archive\\" + IdentifiantBase(); }

IPtr<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneVlm::CreerConfiguration() {
  return IPtr<IConfigurationFichierExterne>(new TConfigurationFichierExterneVlm(FBase));
}
