<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Caption</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ Ch </source>
        <translation>Channel type </translation>
    </message>
    <message>
        <source> Typ LNB </source>
        <translation> LNB type </translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Пол.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Симв. скор.</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Без спутника</source>
        <translation>No satellite</translation>
    </message>
    <message>
        <source> Номер канала</source>
        <translation> Channel number</translation>
    </message>
    <message>
        <source>Добавить спутник</source>
        <translation>Add satellite</translation>
    </message>
    <message>
        <source>Добавить транспондер</source>
        <translation>Add transponder</translation>
    </message>
    <message>
        <source>Удалить спутник</source>
        <translation>Delete satellite</translation>
    </message>
    <message>
        <source>Удалить каналы</source>
        <translation>Delete channels</translation>
    </message>
    <message>
        <source>Добавить канал</source>
        <translation>Add channel</translation>
    </message>
    <message>
        <source>Удалить транспондер</source>
        <translation>Delete transponder</translation>
    </message>
    <message>
        <source>Удалить канал</source>
        <translation>Delete channel</translation>
    </message>
    <message>
        <source>Добавить в группу фаворитов</source>
        <translation>Add to favourite group</translation>
    </message>
    <message>
        <source>Удалить фаворит</source>
        <translation>Remove favourite</translation>
    </message>
    <message>
        <source>Добавить таймер</source>
        <translation>Add timer</translation>
    </message>
    <message>
        <source>Удалить таймер</source>
        <translation>Delete timer</translation>
    </message>
    <message>
        <source>ТВ</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Радио</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Cannot write file %1: %2</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Cannot open file %1: %2</translation>
    </message>
    <message>
        <source>Печать не удалась.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Порядок каналов из другого файла...</source>
        <translation>Channel order from another file...</translation>
    </message>
    <message>
        <source>Вместе с группами фаворитов</source>
        <translation>With favourite groups</translation>
    </message>
    <message>
        <source>Проверить список</source>
        <translation>Check the list</translation>
    </message>
    <message>
        <source>Экспорт в CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Сохранить в PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Записать на флешку</source>
        <translation>Write to flash drive</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default layout</translation>
    </message>
    <message>
        <source> Номер </source>
        <translation> Number </translation>
    </message>
    <message>
        <source> Номер</source>
        <translation> Number</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Satellites:</translation>
    </message>
    <message>
        <source>Транспондеры:</source>
        <translation>Transponders:</translation>
    </message>
    <message>
        <source>ТВ Каналы</source>
        <translation>TV channels</translation>
    </message>
    <message>
        <source>Радио Каналы</source>
        <translation>Radio channels</translation>
    </message>
    <message>
        <source>Таймеры событий</source>
        <translation>Event timers</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Проблемы: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>Показать проблемы списка</source>
        <translation>Show the problems of the list</translation>
    </message>
    <message>
        <source>Проблемы</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>проверяется…</source>
        <translation>checking…</translation>
    </message>
    <message>
        <source>Совпало каналов: %1 (по SvcId и транспондеру: %2, по имени: %3).
Без пары в этом списке: %4, в образце: %5.</source>
        <translation>Channels matched: %1 (by SvcId and transponder: %2, by name: %3).
Without a counterpart in this list: %4, in the reference: %5.</translation>
    </message>
    <message>
        <source>Без подходящей группы пропущено членств: %1.</source>
        <translation>Memberships dropped for want of a matching group: %1.</translation>
    </message>
    <message>
        <source>Сортировка по столбцам снята.</source>
        <translation>The column sort has been removed.</translation>
    </message>
    <message>
        <source>Дни недели</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Пон.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Втр.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Срд.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Чтв.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Пят.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Суб.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Вск.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Время начала</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Время конца</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Длит.</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Дата начала</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>добавить спутник</source>
        <translation>add satellite</translation>
    </message>
    <message>
        <source>добавить транспондер</source>
        <translation>add transponder</translation>
    </message>
    <message>
        <source>добавить канал</source>
        <translation>add channel</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>удалить каналы спутника </source>
        <translation>delete the channels of satellite </translation>
    </message>
    <message>
        <source>удалить каналы транспондера </source>
        <translation>delete the channels of transponder </translation>
    </message>
    <message>
        <source>переместить</source>
        <translation>move</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>add</translation>
    </message>
    <message>
        <source> в группу </source>
        <translation> to group </translation>
    </message>
    <message>
        <source>удалить фаворит </source>
        <translation>remove favourite </translation>
    </message>
    <message>
        <source>переместить фаворит </source>
        <translation>move favourite </translation>
    </message>
    <message>
        <source>переместить фаворит</source>
        <translation>move favourite</translation>
    </message>
    <message>
        <source>переставить группы фаворитов</source>
        <translation>reorder favourite groups</translation>
    </message>
    <message>
        <source>Найдено: %1</source>
        <translation>Found: %1</translation>
    </message>
    <message>
        <source>Имя канала (Ctrl+F)</source>
        <translation>Channel name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Найти: </source>
        <translation>Find: </translation>
    </message>
    <message>
        <source>порядок каналов из файла %1</source>
        <translation>channel order from file %1</translation>
    </message>
    <message>
        <source>спутник</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>транспондер</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>канал</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>группу фаворитов</source>
        <translation>favourite group</translation>
    </message>
    <message>
        <source>фаворит</source>
        <translation>favourite</translation>
    </message>
    <message>
        <source>таймер</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>добавить </source>
        <translation>add </translation>
    </message>
    <message>
        <source>изменить</source>
        <translation>change</translation>
    </message>
    <message>
        <source>добавить таймер</source>
        <translation>add timer</translation>
    </message>
    <message>
        <source>выключить таймер</source>
        <translation>switch off timer</translation>
    </message>
    <message>
        <source>изменить дни таймера</source>
        <translation>change the timer&apos;s days</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить: </source>
        <translation>Undo: </translation>
    </message>
    <message>
        <source>Повторить: </source>
        <translation>Redo: </translation>
    </message>
    <message>
        <source>Проблем не найдено.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Нет последних файлов</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Файл не найден: %1
Он убран из списка последних файлов.</source>
        <translation>File not found: %1
It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>Сюда можно бросить только файл списка каналов (.fdu) с этого компьютера.</source>
        <translation>Only a channel list file (.fdu) on this computer can be dropped here.</translation>
    </message>
    <message>
        <source>Бросьте один файл .fdu: в окне открыт только один список каналов.</source>
        <translation>Drop one .fdu file: the window holds one channel list at a time.</translation>
    </message>
    <message>
        <source>«%1» — не файл списка каналов (.fdu).</source>
        <translation>“%1” is not a channel list file (.fdu).</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Редактор списка каналов (.fdu) спутниковых ресиверов Zelbrin 7X0.</source>
        <translation>Editor for the channel list (.fdu) of Zelbrin 7X0 satellite receivers.</translation>
    </message>
    <message>
        <source>Свободная программа: GNU General Public License версии 3 или более поздней (%1).</source>
        <translation>Free software under the GNU General Public License, version 3 or later (%1).</translation>
    </message>
    <message>
        <source>Уберите сортировку, чтобы перемещать строки</source>
        <translation>Remove the sort to move rows</translation>
    </message>
    <message>
        <source>Нет съёмных дисков</source>
        <translation>No removable drives</translation>
    </message>
    <message>
        <source>Сохранить изменения списка каналов?</source>
        <translation>Save the changes to the channel list?</translation>
    </message>
    <message>
        <source>Приёмник не покажет %1. Уберите это из текста и нажмите Enter (Esc отменяет правку).</source>
        <translation>The receiver cannot show %1. Remove it from the text and press Enter (Esc cancels the edit).</translation>
    </message>
    <message>
        <source>Один раз</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Ежедневно</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Еженедельно</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Поле «%1» принимает числа от %2 до %3, а не %4. Исправьте число и нажмите Enter (Esc отменяет правку).</source>
        <translation>The field &apos;%1&apos; takes numbers from %2 to %3, not %4. Correct the number and press Enter (Esc gives the edit up).</translation>
    </message>
    <message>
        <source>«%1» — не целое число.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>«%1» — не число.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>«%1» — не логическое значение.</source>
        <translation>&apos;%1&apos; is not a valid boolean value.</translation>
    </message>
    <message>
        <source>«%1» — не время.</source>
        <translation>&apos;%1&apos; is not a valid time.</translation>
    </message>
    <message>
        <source>«%1»: время хранится с точностью до минуты, укажите его без секунд.</source>
        <translation>&apos;%1&apos;: times are kept to the minute; give the time without seconds.</translation>
    </message>
    <message>
        <source>«%1» — не дата.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Знак «%1» нельзя сохранить: приёмник знает только знаки Windows-1251.</source>
        <translation>The character &quot;%1&quot; cannot be stored: the receiver only knows Windows-1251 characters.</translation>
    </message>
    <message>
        <source>Поле «%1» нельзя изменить.</source>
        <translation>The field &apos;%1&apos; cannot be changed.</translation>
    </message>
    <message numerus="yes">
        <source>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</source>
        <translation>
            <numerusform>%n of %1 sections is damaged and was not loaded: %2. A save writes the list without it.</numerusform>
            <numerusform>%n of %1 sections are damaged and were not loaded: %2. A save writes the list without them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</source>
        <translation>
            <numerusform>This file was not loaded whole: %n of %1 sections is damaged (%2). Writing the list over the file loses it. Write it?</numerusform>
            <numerusform>This file was not loaded whole: %n of %1 sections are damaged (%2). Writing the list over the file loses them. Write it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n таймеров без канала из списка не попадут в файл (№ %1). Записать?</source>
        <translation>
            <numerusform>%n timer without a channel of the list is left out of the file (no. %1). Write it?</numerusform>
            <numerusform>%n timers without a channel of the list are left out of the file (nos. %1). Write it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Группы фаворитов переписаны у %n каналов.</source>
        <translation>
            <numerusform>Favourite groups rewritten for %n channel.</numerusform>
            <numerusform>Favourite groups rewritten for %n channels.</numerusform>
        </translation>
    </message>
    <message>
        <source>сортировка по «%1»</source>
        <translation>sort by “%1”</translation>
    </message>
    <message>
        <source>Номер %1 меньше 1.</source>
        <translation>Number %1 is below 1.</translation>
    </message>
    <message>
        <source>Группа %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>Будет переименовано каналов: %1</source>
        <translation>Channels to rename: %1</translation>
    </message>
    <message>
        <source>Переименовано каналов: %1</source>
        <translation>Channels renamed: %1</translation>
    </message>
    <message>
        <source>Только в выбранных строках</source>
        <translation>Only in the chosen rows</translation>
    </message>
    <message>
        <source>Найти и заменить</source>
        <translation>Find and replace</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Заменить на:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Приёмник не покажет %1.</source>
        <translation>The receiver cannot show %1.</translation>
    </message>
    <message>
        <source>Название «%1» длиннее %2 знаков.</source>
        <translation>The name “%1” is longer than %2 characters.</translation>
    </message>
    <message>
        <source>заменить «%1» на «%2» в названиях</source>
        <translation>replace “%1” with “%2” in names</translation>
    </message>
    <message>
        <source>Список записан в %1</source>
        <translation>List written to %1</translation>
    </message>
    <message>
        <source>Открывать последний список при запуске</source>
        <translation>Reopen the last list at start</translation>
    </message>
    <message>
        <source>Список «%1» уже открыт в другом окне редактора.</source>
        <translation>The list “%1” is already open in another editor window.</translation>
    </message>
    <message>
        <source>Открыть его здесь только для чтения?</source>
        <translation>Open it here read-only?</translation>
    </message>
    <message>
        <source>Открыть только для чтения</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>Не открывать</source>
        <translation>Do not open</translation>
    </message>
    <message>
        <source>Список «%1» открыт и в другом окне редактора; здесь он открыт только для чтения. Сохраните его под другим именем.</source>
        <translation>The list “%1” is open in another editor window as well; here it is read-only. Save it under another name.</translation>
    </message>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Взять из другого файла</source>
        <translation>Take from the other file</translation>
    </message>
    <message>
        <source>Новые каналы</source>
        <translation>New channels</translation>
    </message>
    <message>
        <source>Имена</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Группы фаворитов</source>
        <translation>Favourite groups</translation>
    </message>
    <message>
        <source>Skip и Lock</source>
        <translation>Skip and Lock</translation>
    </message>
    <message>
        <source>Номера</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Таймеры</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Новые каналы перед текущим</source>
        <translation>New channels before the current one</translation>
    </message>
    <message>
        <source>Спутники</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Транспондеры</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>ТВ каналы</source>
        <translation>TV channels</translation>
    </message>
    <message>
        <source>Радио каналы</source>
        <translation>Radio channels</translation>
    </message>
    <message>
        <source>Фавориты ТВ</source>
        <translation>TV favourites</translation>
    </message>
    <message>
        <source>Фавориты радио</source>
        <translation>Radio favourites</translation>
    </message>
    <message>
        <source>Закрыть панель «%1»</source>
        <translation>Close the panel “%1”</translation>
    </message>
    <message>
        <source>Открепить панель «%1»</source>
        <translation>Float the panel “%1”</translation>
    </message>
    <message>
        <source>Все отличия</source>
        <translation>All differences</translation>
    </message>
    <message>
        <source>Только в открытом списке</source>
        <translation>Only in the open list</translation>
    </message>
    <message>
        <source>Только в другом файле</source>
        <translation>Only in the other file</translation>
    </message>
    <message>
        <source>Отличаются</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Что отличается</source>
        <translation>What differs</translation>
    </message>
    <message>
        <source>N здесь</source>
        <translation>N here</translation>
    </message>
    <message>
        <source>N там</source>
        <translation>N there</translation>
    </message>
    <message>
        <source>имя: %1</source>
        <translation>name: %1</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PIDs</translation>
    </message>
    <message>
        <source>флаги</source>
        <translation>flags</translation>
    </message>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>tuning</translation>
    </message>
    <message>
        <source>только здесь: %1, только там: %2, отличаются: %3</source>
        <translation>only here: %1, only there: %2, different: %3</translation>
    </message>
    <message>
        <source>Сравнение с %1</source>
        <translation>Comparison with %1</translation>
    </message>
    <message>
        <source>Списки одинаковы.</source>
        <translation>The lists are the same.</translation>
    </message>
    <message>
        <source>Сравнить с файлом...</source>
        <translation>Compare with file...</translation>
    </message>
    <message>
        <source>взять из другого файла</source>
        <translation>take from another file</translation>
    </message>
    <message>
        <source>взять %1 канал из другого файла</source>
        <translation>take %1 channel from another file</translation>
    </message>
    <message>
        <source>взять %1 канала из другого файла</source>
        <translation>take %1 channels from another file</translation>
    </message>
    <message>
        <source>взять %1 каналов из другого файла</source>
        <translation>take %1 channels from another file</translation>
    </message>
    <message>
        <source>новый спутник получил бы номер, которого файл не вмещает</source>
        <translation>a new satellite would get a number the file cannot hold</translation>
    </message>
    <message>
        <source>новый транспондер получил бы номер, которого файл не вмещает</source>
        <translation>a new transponder would get a number the file cannot hold</translation>
    </message>
    <message>
        <source>спутников стало бы больше, чем загружает приёмник</source>
        <translation>there would be more satellites than the receiver loads</translation>
    </message>
    <message>
        <source>транспондеров стало бы больше, чем загружает приёмник</source>
        <translation>there would be more transponders than the receiver loads</translation>
    </message>
    <message>
        <source>каналов одного вида стало бы больше, чем вмещает файл</source>
        <translation>there would be more channels of one kind than the file holds</translation>
    </message>
    <message>
        <source>таймеров стало бы больше, чем загружает приёмник</source>
        <translation>there would be more timers than the receiver loads</translation>
    </message>
    <message>
        <source>список больше не поместился бы в файл</source>
        <translation>the list would no longer fit the file</translation>
    </message>
    <message>
        <source>Ничего не взято: %1.</source>
        <translation>Nothing was taken: %1.</translation>
    </message>
    <message>
        <source>Добавлено каналов: %1.</source>
        <translation>Channels added: %1.</translation>
    </message>
    <message>
        <source>Добавлено спутников: %1.</source>
        <translation>Satellites added: %1.</translation>
    </message>
    <message>
        <source>Добавлено транспондеров: %1.</source>
        <translation>Transponders added: %1.</translation>
    </message>
    <message>
        <source>Заполнено записей LNB: %1.</source>
        <translation>LNB records filled: %1.</translation>
    </message>
    <message>
        <source>Названо групп фаворитов: %1.</source>
        <translation>Favourite groups named: %1.</translation>
    </message>
    <message>
        <source>Взято имён: %1.</source>
        <translation>Names taken: %1.</translation>
    </message>
    <message>
        <source>Взяты группы фаворитов у каналов: %1.</source>
        <translation>Favourite groups taken for channels: %1.</translation>
    </message>
    <message>
        <source>Взяты флаги у каналов: %1.</source>
        <translation>Flags taken for channels: %1.</translation>
    </message>
    <message>
        <source>Взяты номера у каналов: %1.</source>
        <translation>Numbers taken for channels: %1.</translation>
    </message>
    <message>
        <source>Добавлено таймеров: %1.</source>
        <translation>Timers added: %1.</translation>
    </message>
    <message>
        <source>Ничего не изменилось.</source>
        <translation>Nothing changed.</translation>
    </message>
    <message>
        <source>в другом файле нет его транспондера</source>
        <translation>its transponder is missing in the other file</translation>
    </message>
    <message>
        <source>в другом файле нет его спутника</source>
        <translation>its satellite is missing in the other file</translation>
    </message>
    <message>
        <source>имя длиннее, чем вмещает файл</source>
        <translation>a name is longer than the file holds</translation>
    </message>
    <message>
        <source>в имени есть знаки, которые приёмник не покажет</source>
        <translation>a name holds characters the receiver cannot show</translation>
    </message>
    <message>
        <source>нет свободной записи LNB для его спутника</source>
        <translation>no LNB record is free for its satellite</translation>
    </message>
    <message>
        <source>заняты все 16 групп фаворитов</source>
        <translation>all 16 favourite groups are taken</translation>
    </message>
    <message>
        <source>канала таймера нет в списке</source>
        <translation>the timer&apos;s channel is not in the list</translation>
    </message>
    <message>
        <source>Не взято: %1 — %2.</source>
        <translation>Not taken: %1 — %2.</translation>
    </message>
    <message>
        <source>Ещё</source>
        <translation>More</translation>
    </message>
    <message>
        <source>%1 из %2 секций повреждена и не загружена: %3. При сохранении список будет записан без неё.</source>
        <translation>%1 of %2 sections is damaged and was not loaded: %3. A save writes the list without it.</translation>
    </message>
    <message>
        <source>%1 из %2 секций повреждены и не загружены: %3. При сохранении список будет записан без них.</source>
        <translation>%1 of %2 sections are damaged and were not loaded: %3. A save writes the list without them.</translation>
    </message>
    <message>
        <source>Этот файл загружен не полностью: %1 из %2 секций повреждены (%3). Если записать список поверх файла, они будут потеряны. Записать?</source>
        <translation>This file was not loaded whole: %1 of %2 sections are damaged (%3). Writing the list over the file loses them. Write it?</translation>
    </message>
    <message>
        <source>Группы фаворитов переписаны у %1 каналов.</source>
        <translation>Favourite groups rewritten for %1 channels.</translation>
    </message>
    <message>
        <source>Добавить спутник из списка…</source>
        <translation>Add satellite from list…</translation>
    </message>
    <message>
        <source>Добавить спутник из списка</source>
        <translation>Add satellite from list</translation>
    </message>
    <message>
        <source>Имя или позиция спутника</source>
        <translation>Satellite name or position</translation>
    </message>
    <message>
        <source>Открыть файл…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Списки спутников не установлены: их даёт пакет %1 (папка %2). Можно открыть свой файл dvbv5 или satellites.xml.</source>
        <translation>The satellite lists are not installed: the package %1 provides them (folder %2). You can open a dvbv5 file or satellites.xml of your own.</translation>
    </message>
    <message>
        <source>Спутники из %1</source>
        <translation>Satellites from %1</translation>
    </message>
    <message>
        <source>Нельзя добавить: %1</source>
        <translation>Cannot add: %1</translation>
    </message>
    <message>
        <source>Новый спутник «%1», позиция %2, без LNB</source>
        <translation>New satellite “%1”, position %2, no LNB</translation>
    </message>
    <message>
        <source>Спутник уже в списке: «%1», позиция %2</source>
        <translation>Satellite already in the list: “%1”, position %2</translation>
    </message>
    <message>
        <source>Новых транспондеров: %1</source>
        <translation>New transponders: %1</translation>
    </message>
    <message>
        <source>Уже в списке (та же поляризация, частота ±2 МГц): %1</source>
        <translation>Already in the list (same polarisation, frequency ±2 MHz): %1</translation>
    </message>
    <message>
        <source>С круговой поляризацией: %1 (L записывается как H, R как V)</source>
        <translation>Circular polarisation: %1 (L is stored as H, R as V)</translation>
    </message>
    <message>
        <source>Не будут добавлены: %1</source>
        <translation>Not taken: %1</translation>
    </message>
    <message>
        <source>  строка %1: %2</source>
        <translation>  line %1: %2</translation>
    </message>
    <message>
        <source>Добавлять нечего.</source>
        <translation>Nothing to add.</translation>
    </message>
    <message>
        <source>добавить спутник %1</source>
        <translation>add satellite %1</translation>
    </message>
    <message>
        <source>добавить %1 транспондер %2</source>
        <translation>add %1 transponder %2</translation>
    </message>
    <message>
        <source>добавить %1 транспондера %2</source>
        <translation>add %1 transponders %2</translation>
    </message>
    <message>
        <source>добавить %1 транспондеров %2</source>
        <translation>add %1 transponders %2</translation>
    </message>
    <message>
        <source>ТВ и радио</source>
        <translation>TV and radio</translation>
    </message>
    <message>
        <source>фавориты: %1 → %2</source>
        <translation>favourites: %1 → %2</translation>
    </message>
    <message>
        <source> — только для чтения</source>
        <translation> — read-only</translation>
    </message>
    <message>
        <source>Повторяются в файле списка: %1</source>
        <translation>Repeated in the list file: %1</translation>
    </message>
</context>
</TS>
