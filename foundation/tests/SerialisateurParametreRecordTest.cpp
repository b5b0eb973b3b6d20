#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisationAuto.h"
#include "foundation/tests/FormatterSections.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Boolean.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/TypeInfo.h"

namespace SerialisateurParametreRecordTest {

namespace {

class TObjetEssaiRecord : public TObjetSerialisable {
  MK_OBJET_SERIALISABLE(TObjetEssaiRecord, TObjetSerialisable);

 public:
  explicit TObjetEssaiRecord(bool ALiberationAuto = false) : TObjetSerialisable(ALiberationAuto) { ++Vivants; }
  ~TObjetEssaiRecord() override { --Vivants; }
  static inline int Vivants = 0;
};
MK_DEFINIR_OBJET_SERIALISABLE_CREATION(TObjetEssaiRecord, TObjetSerialisable, new TObjetEssaiRecord(false))
MK_TYPEINFO_CLASSE(TObjetEssaiRecord);

struct TypeFiche {
  int32_t Numero;
  int16_t Rang;
  Chaine Nom;
  TObjetEssaiRecord* Objet;
};
MK_TYPEINFO_RECORD(TypeFiche, MK_CHAMP(TypeFiche, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeFiche, Rang, &TypeInfo_SmallInt), MK_CHAMP(TypeFiche, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeFiche, Objet, &TypeInfo_TObjetEssaiRecord));

// A record with texts between plain fields: in memory each text is aligned
// on 8, leaving gaps after the fields before it.
struct TypeCompte {
  uint32_t Ident;
  Chaine Nom;
  uint8_t Actif;
  Chaine Email;
  double Solde;
};
MK_TYPEINFO_RECORD(TypeCompte, MK_CHAMP(TypeCompte, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompte, Nom, &TypeInfo_String), MK_CHAMP(TypeCompte, Actif, &TypeInfo_Byte),
                   MK_CHAMP(TypeCompte, Email, &TypeInfo_String), MK_CHAMP(TypeCompte, Solde, &TypeInfo_Double));

// A record inside a record, between texts.
struct TypeAdresse {
  Chaine Rue;
  int32_t Numero;
};
MK_TYPEINFO_RECORD(TypeAdresse, MK_CHAMP(TypeAdresse, Rue, &TypeInfo_String),
                   MK_CHAMP(TypeAdresse, Numero, &TypeInfo_Integer));
struct TypeContact {
  uint32_t Ident;
  TypeAdresse Adresse;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeContact, MK_CHAMP(TypeContact, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeContact, Adresse, &TypeInfo_TypeAdresse), MK_CHAMP(TypeContact, Nom, &TypeInfo_String));

// A packed record as stored tables keep theirs: its plain fields follow one
// another without gaps.
#pragma pack(push, 1)
struct TypeNoteSerree {
  uint32_t Ident;
  uint16_t Note;
  uint32_t IdentEleve;
  uint32_t IdentDevoir;
  Boolean Rendue;
};
#pragma pack(pop)
MK_TYPEINFO_RECORD(TypeNoteSerree, MK_CHAMP(TypeNoteSerree, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteSerree, Note, &TypeInfo_Word),
                   MK_CHAMP(TypeNoteSerree, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteSerree, IdentDevoir, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNoteSerree, Rendue, &TypeInfo_Boolean));

// Counts the buffers read.
template <class TBase>
class TFormatterCompteur : public TBase {
 public:
  using TBase::TBase;
  int32_t ReadBuffer(void* ABuffer, int32_t ACount) override {
    ++Lectures;
    return TBase::ReadBuffer(ABuffer, ACount);
  }
  int32_t Lectures = 0;
};

class SerialisateurParametreRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerSerialisateursParametre();
    TObjetEssaiRecord::GetMetaInfoClasse();
    FSerialisateur = SerialisationAuto::CreerSerialisateur(u"F", &TypeInfo_TypeFiche, nullptr);
    FDescription.FNom = FDescription.FNomComplet = u"F";
    FDescription.SetSerialisateur(FSerialisateur.get());
    FFormatter = std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), true, &FFlux, false, nullptr);
  }

  IPtr<ISerialisateurParametre> FSerialisateur;
  TInfoParametreServiceInvocable FDescription;
  TMemoryStream FFlux;
  std::unique_ptr<TBinaryFormatter> FFormatter;
};

TEST_F(SerialisateurParametreRecord, LeConteneurReprendLesConteneursDesChamps) {
  TGestionnaireConteneurs gestionnaire;
  auto& conteneur = static_cast<TConteneurParametreRecord&>(*gestionnaire.GetOrCreate(&FDescription));
  auto& record =
      static_cast<TSerialisateurParametreRecord&>(*dynamic_cast<TSerialisateurParametreRecord*>(FSerialisateur.get()));
  ASSERT_EQ(conteneur.NombreChamps(), 4);
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(conteneur.FConteneursChamps[static_cast<size_t>(i)],
              gestionnaire.Chercher(record.FChamps->GetParametre(i)));
  EXPECT_EQ(gestionnaire.Nombre(), 5);
  EXPECT_EQ(conteneur.FConteneursChamps[2]->FNom, u"Nom");
}

TEST_F(SerialisateurParametreRecord, EcritEtLitChampParChamp) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&FDescription);
  const TypeFiche fiche{7, -2, u"é", nullptr};
  FDescription.CopierValeur(&fiche, conteneur->FAdresseValeur, false);
  FDescription.SerialiserValeur(conteneur, FFormatter.get(), false);
  // Numero (4), Rang (2: its gap up to Nom is not written), Nom, Objet.
  EXPECT_EQ(Hex(FFlux),
            "07000000"
            "FEFF"
            "02000000C3A9"
            "030000004E494C");
  FFlux.SetPosition(0);
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&FDescription);
  FDescription.DeserialiserValeur(lu, FFormatter.get(), false);
  TypeFiche copie{};
  FDescription.CopierValeur(lu->FAdresseValeur, &copie, false);
  EXPECT_EQ(copie.Numero, 7);
  EXPECT_EQ(copie.Rang, -2);
  EXPECT_EQ(copie.Nom, u"é");
  EXPECT_EQ(copie.Objet, nullptr);
}

TEST_F(SerialisateurParametreRecord, UnObjetTenuParLeRecordEtSonChampEstLibereUneFois) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&FDescription);
  TypeFiche fiche{1, 2, u"x", new TObjetEssaiRecord()};
  const int vivants = TObjetEssaiRecord::Vivants;
  FDescription.CopierValeur(&fiche, conteneur->FAdresseValeur, false);
  FDescription.SerialiserValeur(conteneur, FFormatter.get(), false);
  FDescription.InitialiserConteneur(conteneur, true);
  EXPECT_EQ(TObjetEssaiRecord::Vivants, vivants - 1);
  auto& record = static_cast<TConteneurParametreRecord&>(*conteneur);
  EXPECT_EQ(*static_cast<TObject**>(record.FConteneursChamps[3]->FAdresseValeur), nullptr);
  // Without the flag the object stays its owner's.
  TypeFiche autre{1, 2, u"x", new TObjetEssaiRecord()};
  FDescription.CopierValeur(&autre, conteneur->FAdresseValeur, false);
  FDescription.SerialiserValeur(conteneur, FFormatter.get(), false);
  FDescription.InitialiserConteneur(conteneur, false);
  EXPECT_EQ(TObjetEssaiRecord::Vivants, vivants);
  delete autre.Objet;
}

TEST_F(SerialisateurParametreRecord, FormeCompleteRelueEtTrace) {
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(FSerialisateur.get());
  record->Serialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(Hex(FFlux).substr(0, 16), "3000000004000000");
  FFlux.SetPosition(0);
  IPtr<TSerialisateurParametreRecord> relu(new TSerialisateurParametreRecord());
  relu->Deserialiser(FFormatter.get(), TFSComplet::Classe());
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  EXPECT_EQ(relu->FTaille, 48);
  TFormatterSections avant, apres;
  record->TracerInfoInvocation(&avant, TFSTraceInfoInvocation::Classe());
  relu->TracerInfoInvocation(&apres, TFSTraceInfoInvocation::Classe());
  EXPECT_EQ(apres.FTexte, avant.FTexte);
  EXPECT_EQ(avant.FTexte.substr(0, 60), u"Classe(TSerialisateurParametreRecord)Taille(48)InfoChamps(Pa");
}

TEST_F(SerialisateurParametreRecord, UnChampHorsDuRecordEstRefuseALaLecture) {
  // A record of 4 bytes whose one field, a raw of 4 bytes, lies at 2.
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  formatter.WriteInteger(4);
  formatter.WriteInteger(1);
  formatter.WriteString(u"X");
  formatter.WriteString(u"R.X");
  formatter.WriteInteger(2);
  formatter.WriteByte(0);
  IPtr<ISerialisateurParametre> raw(new TSerialisateurParametreRaw(4));
  formatter.WriteObject(static_cast<IInterface*>(raw.get()), TFSComplet::Classe());
  flux.SetPosition(0);
  IPtr<TSerialisateurParametreRecord> relu(new TSerialisateurParametreRecord());
  try {
    relu->Deserialiser(&formatter, TFSComplet::Classe());
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), u"Description de paramètre incorrecte dans le flux : R.X");
  }
  EXPECT_EQ(relu->FChamps->GetNombre(), 0);
}

TEST_F(SerialisateurParametreRecord, SousParametresParChemin) {
  EXPECT_EQ(FDescription.GetSousParametre(u"nom")->FNomComplet, u"F.Nom");
  EXPECT_EQ(FDescription.GetSousParametre(u"No"), nullptr);
  TInfosParametresParNomComplet parNom;
  FDescription.EnregistrerParNomComplet(&parNom);
  EXPECT_EQ(parNom.Nombre(), 5);
}

}  // namespace

TEST_F(SerialisateurParametreRecord, AucunEcartNeVoyageEntreLesChamps) {
  const TypeInfoEnregistrement info = SerialisationAuto::LireInfoEnregistrement(&TypeInfo_TypeCompte);
  ASSERT_EQ(info.InfoChamps.size(), 5u);
  // Our places: Ident up to Nom at 8, Actif up to Email at 48; each typed
  // field still travels at its own width.
  EXPECT_EQ(info.InfoChamps[0].Taille, 8);
  EXPECT_EQ(info.InfoChamps[2].Taille, 8);

  IPtr<ISerialisateurParametre> serialisateur = SerialisationAuto::CreerSerialisateur(u"C", &TypeInfo_TypeCompte, nullptr);
  TInfoParametreServiceInvocable description;
  description.FNom = description.FNomComplet = u"C";
  description.SetSerialisateur(serialisateur.get());
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&description);
  const TypeCompte compte{0x11223344, u"A", 1, u"", 1.0};
  description.CopierValeur(&compte, conteneur->FAdresseValeur, false);
  description.SerialiserValeur(conteneur, FFormatter.get(), false);
  EXPECT_EQ(Hex(FFlux),
            "44332211"            // Ident, no gap before the string
            "0100000041"          // Nom
            "01"                  // Actif, no gap before the string
            "00000000"            // Email, empty
            "000000000000F03F");  // Solde
  FFlux.SetPosition(0);
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&description);
  description.DeserialiserValeur(lu, FFormatter.get(), false);
  TypeCompte copie{};
  description.CopierValeur(lu->FAdresseValeur, &copie, false);
  EXPECT_EQ(copie.Ident, 0x11223344u);
  EXPECT_EQ(copie.Nom, u"A");
  EXPECT_EQ(copie.Actif, 1);
  EXPECT_EQ(copie.Solde, 1.0);
}

// Read after read into one container, nested record included: each read
// leaves exactly the values of its bytes, texts replaced, not appended.
TEST_F(SerialisateurParametreRecord, LecturesSuccessivesDUnRecordImbrique) {
  IPtr<ISerialisateurParametre> serialisateur =
      SerialisationAuto::CreerSerialisateur(u"C", &TypeInfo_TypeContact, nullptr);
  TInfoParametreServiceInvocable description;
  description.FNom = description.FNomComplet = u"C";
  description.SetSerialisateur(serialisateur.get());
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&description);
  const TypeContact contacts[] = {{5, {u"rue des Lilas", 12}, u"Émile"}, {6, {u"", -1}, u"Zoé"}};
  for (const TypeContact& contact : contacts) {
    description.CopierValeur(&contact, conteneur->FAdresseValeur, false);
    description.SerialiserValeur(conteneur, FFormatter.get(), false);
  }
  EXPECT_EQ(Hex(FFlux),
            "05000000"                                    // Ident
            "0D00000072756520646573204C696C6173"          // Adresse.Rue
            "0C000000"                                    // Adresse.Numero
            "06000000C3896D696C65"                        // Nom
            "06000000" "00000000" "FFFFFFFF" "040000005A6FC3A9");
  FFlux.SetPosition(0);
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&description);
  for (const TypeContact& contact : contacts) {
    description.DeserialiserValeur(lu, FFormatter.get(), false);
    const auto& relu = *static_cast<const TypeContact*>(lu->FAdresseValeur);
    EXPECT_EQ(relu.Ident, contact.Ident);
    EXPECT_EQ(relu.Adresse.Rue, contact.Adresse.Rue);
    EXPECT_EQ(relu.Adresse.Numero, contact.Adresse.Numero);
    EXPECT_EQ(relu.Nom, contact.Nom);
  }
  // A record cut short is a read error.
  FFlux.SetPosition(0);
  FFlux.SetSize(10);
  EXPECT_THROW(description.DeserialiserValeur(lu, FFormatter.get(), false), EReadError);
}

// Plain fields that follow one another are read as one buffer from a
// binary stream, and field by field where each buffer carries its size:
// the same values either way, and a record cut short fails either way.
TEST_F(SerialisateurParametreRecord, ChampsContigusLusEnUnTampon) {
  IPtr<ISerialisateurParametre> serialisateur =
      SerialisationAuto::CreerSerialisateur(u"N", &TypeInfo_TypeNoteSerree, nullptr);
  TInfoParametreServiceInvocable description;
  description.FNom = description.FNomComplet = u"N";
  description.SetSerialisateur(serialisateur.get());
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(serialisateur.get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TailleMinimaleLue(), 15);
  const TypeNoteSerree note{0x01020304, 0x0506, 7, 0x08090A0B, Boolean(true)};
  struct TCas {
    const char* Nom;
    bool AvecTailles;
    int32_t Lectures;  // buffers read for one record
  };
  for (const TCas& cas : {TCas{"binaire", false, 1}, TCas{"avec tailles", true, 5}}) {
    TMemoryStream flux;
    std::unique_ptr<TBinaryFormatter> formatter;
    if (cas.AvecTailles)
      formatter = std::make_unique<TFormatterCompteur<TBinaryFormatterWithSize>>(TEncoding::UTF8(), true, &flux, false,
                                                                                  nullptr);
    else
      formatter =
          std::make_unique<TFormatterCompteur<TBinaryFormatter>>(TEncoding::UTF8(), true, &flux, false, nullptr);
    TGestionnaireConteneurs gestionnaire;
    TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&description);
    description.CopierValeur(&note, conteneur->FAdresseValeur, false);
    description.SerialiserValeur(conteneur, formatter.get(), false);
    if (!cas.AvecTailles) EXPECT_EQ(Hex(flux), "04030201" "0605" "07000000" "0B0A0908" "01") << cas.Nom;
    flux.SetPosition(0);
    TGestionnaireConteneurs autre;
    TConteneurParametre* lu = autre.GetOrCreate(&description);
    int32_t& lectures = cas.AvecTailles
                            ? static_cast<TFormatterCompteur<TBinaryFormatterWithSize>*>(formatter.get())->Lectures
                            : static_cast<TFormatterCompteur<TBinaryFormatter>*>(formatter.get())->Lectures;
    lectures = 0;
    description.DeserialiserValeur(lu, formatter.get(), false);
    EXPECT_EQ(lectures, cas.Lectures) << cas.Nom;
    EXPECT_EQ(std::memcmp(lu->FAdresseValeur, &note, sizeof note), 0) << cas.Nom;
    flux.SetPosition(0);
    flux.SetSize(flux.GetSize() - 1);
    EXPECT_THROW(description.DeserialiserValeur(lu, formatter.get(), false), EReadError) << cas.Nom;
  }
}

// A field given another serialiser after a read is read by the new one.
TEST_F(SerialisateurParametreRecord, UnChampChangeDeSerialisateurEntreDeuxLectures) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* lu = gestionnaire.GetOrCreate(&FDescription);
  RemplirDepuisHex(FFlux, "07000000 FEFF 02000000C3A9 030000004E494C");
  FDescription.DeserialiserValeur(lu, FFormatter.get(), false);
  EXPECT_EQ(static_cast<const TypeFiche*>(lu->FAdresseValeur)->Rang, -2);
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(FSerialisateur.get());
  record->FChamps->GetParametre(1)->SetSerialisateur(new TSerialisateurParametreRaw(1));
  RemplirDepuisHex(FFlux, "08000000 05 0100000041 030000004E494C");
  FDescription.DeserialiserValeur(lu, FFormatter.get(), false);
  const auto& fiche = *static_cast<const TypeFiche*>(lu->FAdresseValeur);
  EXPECT_EQ(fiche.Numero, 8);
  EXPECT_EQ(fiche.Rang & 0xFF, 5);
  EXPECT_EQ(fiche.Nom, u"A");
}

}  // namespace SerialisateurParametreRecordTest
