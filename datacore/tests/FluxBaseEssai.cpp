#include "datacore/tests/FluxBaseEssai.h"

#include "platform/Encodage.h"

std::vector<uint8_t> TFluxBaseEssai::Octets() const {
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  TypeEnteteNetFichier entete;
  entete.VersionFichier = 1;
  entete.SousVersionFichier = Version10 ? 0 : 1;
  entete.VersionBase.DepuisTypeVersion(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, u"VIRAMEL"));
  const auto octetsEntete = EntetesNetFichier::EnOctets(entete);
  f.WriteRaw(octetsEntete.data(), cTailleEnteteNetFichier);
  TypeEnteteNetBase base;
  base.NombreNetDonnees = NombreNetDonnees >= 0 ? NombreNetDonnees : static_cast<int32_t>(Donnees.size());
  EntetesNetFichier::SetIdentifiantBase(base, Identifiant);
  const auto octetsBase = EntetesNetFichier::EnOctets(base);
  f.WriteRaw(octetsBase.data(), Version10 ? cTailleEnteteNetBaseVersion10 : cTailleEnteteNetBase);
  f.WriteString(u"PARAM");
  f.WriteLongInt(static_cast<int32_t>(Parametres.size()));
  f.WriteRaw(Parametres.data(), static_cast<int32_t>(Parametres.size()));
  for (const TSectionEssai& section : Donnees) {
    f.WriteString(u"DATA");
    f.WriteString(section.Nom);
    f.WriteString(u"TNetXiEssai");
    f.WriteLongInt(static_cast<int32_t>(section.Contenu.size()));
    f.WriteRaw(section.Contenu.data(), static_cast<int32_t>(section.Contenu.size()));
  }
  for (const auto& commande : Commandes) {
    f.WriteString(u"CMD");
    f.WriteLongInt(static_cast<int32_t>(commande.size()));
    f.WriteRaw(commande.data(), static_cast<int32_t>(commande.size()));
  }
  return flux.Bytes();
}

std::vector<uint8_t> OctetsEssai(size_t ATaille, uint8_t AGraine) {
  std::vector<uint8_t> octets(ATaille);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<uint8_t>((i * 31 + AGraine * 7 + (i >> 8)) & 0xFF);
  return octets;
}

TSourceEssai::TSourceEssai(const std::vector<uint8_t>& AOctets)
    : FFlux(AOctets),
      FFormatter(TEncoding::UTF8(), true, &FFlux, false, nullptr),
      FNetFormatter(static_cast<IFormatter*>(&FFormatter)) {}
