# A SOAP::Lite client of the test interface, as the peers of the web services
# call them: parameters named with SOAP::Data->name, auto-typed values
# (numbers as xsd:int, non-ASCII texts as base64), arrays and hashes as
# SOAP-encoded arrays and structures. Prints one line per call.
use strict;
use warnings;
use utf8;
use SOAP::Lite;

binmode STDOUT, ':encoding(UTF-8)';
$| = 1;
my $port = shift or die "port attendu\n";
my $soap = SOAP::Lite->uri('urn:JvSvcEssai-PortEssai')->proxy("http://127.0.0.1:$port/soap", timeout => 20);
$soap->on_fault(sub { my ($s, $r) = @_; die ref $r ? "FAUTE " . $r->faultcode . " " . $r->faultstring . "\n" : "TRANSPORT " . $s->transport->status . "\n" });

sub appel {
  my ($nom, @parametres) = @_;
  my $r = eval { $soap->call($nom, @parametres) };
  return $@ if $@;
  return $r->result;
}

print 'Saluer ', appel('Saluer', SOAP::Data->name(ANom => 'Zoé'), SOAP::Data->name(AFois => 2)), "\n";
print 'Saluer ', appel('Saluer', SOAP::Data->name(AFois => 1), SOAP::Data->name(ANom => 80)), "\n";
print 'Compter ', appel('Compter', SOAP::Data->name(ATextes => ['a', '', 'b', '']),
  SOAP::Data->name(ASeulementVides => SOAP::Data->type(boolean => 'true'))), "\n";
my $fiche = appel('Renvoyer', SOAP::Data->name(AFiche => {
  Nom => 'Élise & <Léa>', Actif => SOAP::Data->type(boolean => 1), Age => 41, Points => 7, Identifiant => '123456789012',
  Moyenne => 12.5, Couleur => 'ceBleu', Adresse => {Ville => 'Nîmes', CodePostal => 30000},
  Surnoms => ['Lili', 'É'], Anciennes => [{Ville => 'Alès', CodePostal => 30100}]}));
if (ref $fiche) {
  print join('|', 'Renvoyer', $fiche->{Nom}, $fiche->{Actif}, $fiche->{Age}, $fiche->{Points}, $fiche->{Identifiant},
    $fiche->{Moyenne}, $fiche->{Couleur}, $fiche->{Adresse}{Ville}, $fiche->{Adresse}{CodePostal},
    join(',', @{$fiche->{Surnoms}}), join(',', map { $_->{Ville} . ' ' . $_->{CodePostal} } @{$fiche->{Anciennes}})), "\n";
} else {
  print "Renvoyer $fiche";
}
print 'Echouer ', appel('Echouer', SOAP::Data->name(AGenre => 'faute'));
print 'Echouer ', appel('Echouer', SOAP::Data->name(AGenre => 'std'));
print 'Inconnue ', appel('Inconnue');
print "FIN\n";
