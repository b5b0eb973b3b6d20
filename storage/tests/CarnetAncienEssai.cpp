#include "storage/tests/CarnetAncienEssai.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "storage/common/VlmFormattersTessarin.h"
#include "storage/bases/VlmImplNetBaseTessarin.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/communication/TableTrv_Entete.h"

using namespace CarnetAncienEssai;

TOctetsCarnetEssai& TOctetsCarnetEssai::Brut(const void* A, size_t N) {
  const auto* octets = static_cast<const uint8_t*>(A);
  V.insert(V.end(), octets, octets + N);
  return *this;
}

TOctetsCarnetEssai& TOctetsCarnetEssai::T(const std::string& AUtf8) {
  C(static_cast<uint32_t>(AUtf8.size()));
  return Brut(AUtf8.data(), AUtf8.size());
}

TOctetsCarnetEssai& TOctetsCarnetEssai::ChaineCourte(size_t ACapacite, const std::vector<uint8_t>& AOctets1252) {
  B(static_cast<uint8_t>(AOctets1252.size()));
  Brut(AOctets1252);
  return Zeros(ACapacite - AOctets1252.size());
}

std::vector<uint8_t> TTeteCarnetEssai::Octets() const {
  const bool avant11 = Avant11();
  TOctetsCarnetEssai o;
  // Two bytes, then the 64-byte header block.
  o.W(0);
  std::vector<uint8_t> entete(64, 0);
  entete[0] = Version[0];
  entete[2] = Version[1];
  entete[4] = Version[2];
  entete[6] = Version[3];
  const auto mot = [&entete](size_t ADecalage, uint16_t AValeur) { std::memcpy(&entete[ADecalage], &AValeur, 2); };
  mot(8, 1);                   // the counter, and the fifth word of the version block
  mot(10, cIdentificateur);    // identifier
  mot(20, 1);                  // DOS file names
  mot(22, cChoixPeriode);      // the period choice of the base
  mot(36, cDrapeauMonoposte);  // the single-user stored flag
  mot(40, 1);                  // first day of the week (files below 11)
  mot(60, 1);                  // single-user mode
  o.Brut(entete);
  if (Version[0] >= 9) o.C(0);
  if (avant11) o.ChaineCourte(40, kNomBase1252);
  o.D(cPremiereDatePeriode).D(cSecondeDatePeriode);
  o.D(cPremiereDate).D(cDerniereDate);
  o.D(cDateNotationDebut).D(cDateNotationFin);
  // The year's first reader: the six period end dates.
  if (avant11) {
    o.D(cFinPremierTrimestre).Zeros(40);
  } else {
    o.K().D(cFinPremierTrimestre).Zeros(40).K();
  }
  // The year's second reader: the worked half-days, kept for later; the
  // afternoon of the third stored day is not worked.
  std::vector<uint8_t> travailles(14, 0);
  for (size_t jour = 0; jour < 5; ++jour) travailles[2 * jour] = travailles[2 * jour + 1] = 1;
  travailles[2 * 2 + 1] = 0;
  if (avant11) {
    o.Brut(travailles);
  } else {
    o.K().Brut(travailles).K();
  }
  o.Zeros(avant11 ? 256 : 512);
  o.Zeros(950);  // the establishment information, all empty
  // The periods chosen for marking kinds 0 to 4.
  for (size_t genre = 0; genre < 5; ++genre) o.C(kChoixParNotation[genre]);
  // The year's third reader: stored days 0 to 4 open.
  const std::vector<uint8_t> ouverts = {1, 1, 1, 1, 1, 0, 0};
  if (avant11) {
    o.Brut(ouverts);
  } else {
    o.K().Brut(ouverts).K();
  }
  if (avant11) {
    // The raw grid record: 1 place per sequence, 2 sequences per day, the
    // half-board place 1, every week of the first frequency.
    TOctetsCarnetEssai grille;
    grille.Zeros(4).C(1).C(2).Zeros(16).C(1).B(0).Brut(std::vector<uint8_t>(52, 1)).Zeros(3);
    o.Brut(grille.V);
    // The labels below 11: no tag, 2 tables of 3 entries of 24 bytes.
    o.Zeros(2 * 3 * 24);
  } else {
    o.Brut(GroupeLibelles);
  }
  o.Zeros(624);  // the old identity record
  for (int mode = 0; mode < 2; ++mode) {
    o.Zeros(avant11 ? 16 : 28);  // the password
    o.Zeros(24);                 // the single-user entry
  }
  // The year's fifth reader: the year text.
  if (avant11) {
    o.ChaineCourte(12, std::vector<uint8_t>(kAnneeScolaire.begin(), kAnneeScolaire.end()));
  } else {
    o.T(kAnneeScolaire);
  }
  // The property record of op 2.
  if (avant11) {
    o.Zeros(24);
  } else {
    o.K().Zeros(3).Zeros(20).Zeros(5).K();
  }
  if (avant11) o.Zeros(2);
  // Those of kinds 5 to 8.
  for (size_t genre = 5; genre < 9; ++genre) o.C(kChoixParNotation[genre]);
  // Configuration: the import suspension.
  if (avant11) {
    o.D(cDateFinSuspension).Zeros(48);
  } else {
    o.K().D(cDateFinSuspension);
    for (int i = 0; i < 2; ++i) o.B(0).D(0).D(0);
    o.K();
  }
  // Printing: the report options (not stored by grade books below 11), then
  // the report-card options with their annotation flag set.
  if (avant11) {
    std::vector<uint8_t> bulletin(19, 0);
    bulletin[14] = 1;
    o.Brut(bulletin);
  } else {
    o.K().B(0).C(0).C(0).K();
    o.K().B(1).C(0).C(0).K();
  }
  // Configuration: the default service, its first flag set.
  std::vector<uint8_t> service(11, 0);
  service[0] = 1;
  if (avant11) {
    o.Brut(service);
  } else {
    o.K().Brut(service).K();
  }
  if (avant11) o.D(cDateMajSMS).D(0);
  o.D(cDateCarnet);
  o.C(cLettreAbsence).C(0).C(0).C(cSMSRetard);
  if (avant11) o.Zeros(7);
  o.C(cDureeRetard);
  o.C(cSeuilA2).C(cSeuilAvis);
  o.Brut(Comptes.data(), Comptes.size());
  if (avant11) {
    std::vector<uint8_t> compteurs(616, 0);
    std::memcpy(&compteurs[4 * 40], &cCompteurServices, 4);
    o.Brut(compteurs);
  } else {
    o.Brut(GroupeCarnet);
  }
  if (!AvecLogo) return o.V;
  o.C(0);
  if (!AvecConfiguration) return o.V;
  std::vector<uint8_t> configuration(64, 0);
  configuration[12] = 1;  // company management
  std::memcpy(&configuration[18], &cNumeroCourrier, 2);
  o.Brut(configuration);
  return o.V;
}

namespace {

// The letterhead service: the row goes to the table as given.
class TServiceEnteteCarnetEssai : public TObjetInterfacable, public IServiceEntete {
 public:
  explicit TServiceEnteteCarnetEssai(TBaseXiTrv* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override {
    ANumeroCree = FBase->XiEntete()->Creer(&AEntete);
  }
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) override {
    FBase->XiEntete()->Modifier(ANumeroEntete, AEntete);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEnteteCarnetEssai, IServiceEntete>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

}  // namespace

TypeVersion TNetBaseCarnetAncienEssai::GetVersionProgramme() {
  return Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0});
}

TBaseCarnetEssai::TBaseCarnetEssai(std::initializer_list<uint8_t> AVersion, uint32_t ANumeroBase)
    : Xi(NouvelleBaseXiTrvEssai(static_cast<int32_t>(ANumeroBase))) {
  auto* personnalisation = new TPersonnalisationRegistreEssai<TListeNetFormatterClassTessarin>();
  Personnalisation = IPtr<IInterface>(personnalisation->CommeInterface());
  Base = std::make_unique<TNetBaseCarnetAncienEssai>(ANumeroBase, nullptr,
                                                     ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                                     Personnalisation.get(), 0, Xi.get());
  Base->SetNetBaseTessarin(new TVlmImplNetBaseTessarin(Base.get()));
  // The establishment service that the old establishment information asks for.
  auto* services = new TListeProxiesServicesInvocables();
  (new ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai(Xi.get()))->Recenser(*services);
  auto* entetes = new TServiceEnteteCarnetEssai(Xi.get());
  services->RecenserProxy(IServiceEntete::IID, entetes->CommeInterface());
  Base->SetProxiesLocaux(services);
  Base->SetProduit(PMK_VIRAMEL);
  Base->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion(
                              TOpenArray<uint8_t>(AVersion.begin(), static_cast<int32_t>(AVersion.size()))),
                          true);
}

TBaseCarnetEssai::~TBaseCarnetEssai() {
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  Xi.reset();
}

std::vector<uint8_t> FluxAggloCarnetEssai(const std::vector<uint8_t>& AOctets) {
  TOctetsCarnetEssai o;
  o.C(static_cast<uint32_t>(AOctets.size())).Brut(AOctets);
  return o.V;
}

std::string ArbreCarnetEssai(const IPtr<IResultat>& AResultat) {
  if (!AResultat) return "";
  std::string texte = VersUtf8(AResultat->GetMessage());
  for (const IPtr<IResultat>& enfant : AResultat->GetResultats()) {
    const std::string sous = ArbreCarnetEssai(enfant);
    if (!sous.empty()) texte += " | " + sous;
  }
  return texte;
}
